#pragma once

#include <string>

/// A clipboard that only remembers. The window replaces it with the desktop's.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void SetText(const std::string& value) { text = value; }
    const std::string& Text() const { return text; }

private:
    std::string text;
};
