#pragma once

// The callback lists of an order's finished or dead flag, kept inside the order (a battle makes
// many orders; a flag here costs no object id, no registry entry and no allocation until a
// callback is added). The flag's value itself is the order's.
//
// What the orders rely on: when the flag turns true, fire runs the once list (emptied after it
// has run, entries added meanwhile included), then the perpetual list, then the owner's own
// step, then the ordinary list; each list in registration order. An entry is (object id, method
// name, bound arguments); its method is called with the flag's new value followed by the bound
// arguments, and an entry whose object is gone or lacks the method is skipped (and kept).
// Entries added to a list while it runs are not called by that run; entries removed while it
// runs are not called after their removal. A (target, method) pair stands at most once in each
// list.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/FunctionsObjects.h"
#include "platform/Value.h"

namespace qorble {

class OrderFlag {
  public:
    enum class List : std::uint8_t { Once, Perpetual, Ordinary };

    // Runs the lists with the flag's new value, `ownStep` before the ordinary list.
    template <class OwnStep>
    void fire(bool value, OwnStep&& ownStep) {
        if (entries_.empty() && added_.empty()) {  // most orders have no callback
            ownStep();
            return;
        }
        runOnce(value);
        run(List::Perpetual, value);
        ownStep();
        run(List::Ordinary, value);
    }

    // False when the pair is already in that list.
    bool add(List list, ObjectId targetID, std::string_view funcName, platform::Args args);
    void remove(List list, ObjectId targetID, std::string_view funcName);
    // Forgets every entry (a run in progress calls no more of them).
    void clear();

  private:
    struct Entry {
        ObjectId targetID;
        std::string funcName;
        platform::Args args;
        List list;
        bool removed;
    };

    void run(List list, bool value);
    void runOnce(bool value);
    static void call(const Entry& entry, bool value);
    // Outside a run: drops the removed entries and takes in those added meanwhile.
    void settle();

    struct Running;

    std::vector<Entry> entries_;  // the three lists, each in registration order
    std::vector<Entry> added_;    // added while a run walks `entries_`
    int running_ = 0;
    std::uint32_t clearSerial_ = 0;  // a run of the once list stops when it changes
};

}  // namespace qorble
