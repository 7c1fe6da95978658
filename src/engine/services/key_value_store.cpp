#include "engine/services/key_value_store.h"

namespace {

/// The flush of a store that writes at once: done before anyone asks.
class WrittenFlushing final : public IKeyValueStore::Flushing {
public:
    void Write() override {}
    bool Written() const override { return true; }
};

}  // namespace

std::shared_ptr<IKeyValueStore::Flushing> IKeyValueStore::BeginFlush() {
    Flush();
    return std::make_shared<WrittenFlushing>();
}
