/*
 * Wraps a record so that field writes made through the wrapper are stored and then announced as a
 * global event, while reads pass straight through. Two keys are answered by the wrapper itself:
 * the prefix, which stands for the whole record, and kTrackIndexKey, which stands for the prefix.
 */
#include "app/cache/FunctionsTrack.h"

#include "app/utils/FunctionsEvents.h"

namespace qorble::functions {

namespace {

bool isText(const platform::Key& key, std::string_view text) {
    return key.isText() && key.text() == text;
}

}  // namespace

platform::Value TrackedRecord::get(const platform::Key& field) const {
    if (isText(field, prefix_)) return record_;
    if (isText(field, kTrackIndexKey)) return platform::Value(prefix_);
    return record_.get(field);
}

void TrackedRecord::set(const platform::Key& field, platform::Value value) {
    if (isText(field, prefix_)) {
        record_ = std::move(value);
        return;
    }
    if (isText(field, kTrackIndexKey)) {
        // Later events carry the new prefix, and the record is from now on found under that key.
        prefix_ = value.toText();
        return;
    }
    // Taken before the write, which would otherwise lose it. The dispatch comes last, so a
    // listener reading the field back gets the new value.
    platform::Value oldValue = record_.get(field);
    record_.set(field, value);
    std::string name = field.isText() ? field.text() : platform::numberToText(field.number());
    platform::Value change = platform::Value::table();
    change.set("key", field.toValue());
    change.set("value", value);
    change.set("oldValue", oldValue);
    dispatchGlobalEvent(prefix_ + "_" + name, {change});
}

std::vector<std::pair<platform::Key, platform::Value>> TrackedRecord::entries() const {
    return {{platform::Key(prefix_), record_},
            {platform::Key(kTrackIndexKey), platform::Value(prefix_)}};
}

std::shared_ptr<TrackedRecord> trackData(platform::Value record, std::string prefix) {
    return std::make_shared<TrackedRecord>(std::move(record), std::move(prefix));
}

}  // namespace qorble::functions
