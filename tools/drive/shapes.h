#pragma once

// Files of every shape that the game may be given, each as large as the game reads: one object of a few hundred
// thousand keys, nesting a million deep, one long text, one long list, and tens of thousands of small entities. Each
// takes the place of one of the files that the game reads at its start.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class Driver;

enum class FileShape { Keys, Nesting, Text, List, Entities };
enum class GameFile { Save, Cloud, Backend, Earlier, Purchase, DeviceId, Data };

inline constexpr FileShape fileShapes[] = {FileShape::Keys, FileShape::Nesting, FileShape::Text, FileShape::List,
                                           FileShape::Entities};
inline constexpr GameFile gameFiles[] = {GameFile::Save,     GameFile::Cloud,    GameFile::Backend, GameFile::Earlier,
                                         GameFile::Purchase, GameFile::DeviceId, GameFile::Data};

std::string_view NameOf(FileShape shape);
std::string_view NameOf(GameFile file);

/// What a planted file took the place of, for the checks that follow the start.
struct PlantedShape {
    /// Where it stands: a file, or the store's key.
    std::string place;
    std::string bytes;
};

/// Puts a file of that shape and of at most `bytes` in the place of `file` in the driver's home, whose local save it
/// builds on. The game must be closed.
PlantedShape PlantShape(Driver& driver, GameFile file, FileShape shape, std::size_t bytes);
