#pragma once

// An observable value: a CallbackContainer holding one value whose callbacks are called with
// the held value first, then their bound arguments.
//
// A new value is accepted when no value is held or when it has the kind of the held value, so
// a held value is never replaced by nil or by a value of another kind.

#include "app/core/CallbackContainer.h"

namespace qorble {

class DataWithCallback : public CallbackContainer {
    PLATFORM_METHODS(DataWithCallback)
  public:
    explicit DataWithCallback(platform::Value data = {}) : m_Data(std::move(data)) {}

    // Each returns whether the value was accepted.
    // Stores the value and refreshes, changed or not.
    bool setData(platform::Value data);
    // Stores and refreshes only when the value differs (records by identity).
    bool setDataWithChange(platform::Value data);
    // Stores without running anything.
    bool setDataWithoutCallback(platform::Value data);

    bool isValid(const platform::Value& data) const;
    const platform::Value& getData() const { return m_Data; }

    void myRelease() override;

  protected:
    void doFunc(const CallbackEntry& entry) override;

  private:
    bool accept(const platform::Value& data) const;

    platform::Value m_Data;
};

}  // namespace qorble
