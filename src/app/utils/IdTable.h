#pragma once

// A map from object ids to values, kept in one array (open addressing, Robin Hood): the
// registries look an id up on every order's delivery and finish, and add and drop one for every
// object made and gone. Ids handed out one after another land in neighbouring slots, so a burst
// of new objects is a few cache lines, not a node allocation each, and lookups in the order the
// objects were made walk the array forward.
//
// Pointers into the table hold until the next insertion or erasure. forEach visits in slot
// order, which is no particular order of ids.
//
// A large slot array lies in huge pages where the system has them: a walk that finishes orders
// made far apart looks up slots megabytes apart, and in small pages each costs a page walk.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace qorble {

namespace id_table {
// Raw memory for a slot array; above a huge page's size it is aligned to one and asked to be
// backed by huge pages (only advice). Free with the same byte count.
void* allocate(std::size_t bytes);
void free(void* memory, std::size_t bytes) noexcept;
}  // namespace id_table

template <class V>
class IdTable {
  public:
    IdTable() = default;
    IdTable(const IdTable&) = delete;
    IdTable& operator=(const IdTable&) = delete;
    IdTable(IdTable&& other) noexcept { swap(other); }
    IdTable& operator=(IdTable&& other) noexcept {
        IdTable(std::move(other)).swap(*this);
        return *this;
    }
    ~IdTable() { clear(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }

    V* find(std::int64_t id) {
        if (size_ == 0) return nullptr;
        std::size_t at = home(id);
        for (std::size_t distance = 0;; ++distance, at = (at + 1) & mask()) {
            Slot& slot = slots_[at];
            // Entries lie no farther from home than the ones before them: a nearer one ends it.
            if (!slot.used || distanceOf(at) < distance) return nullptr;
            if (slot.id == id) return &slot.value;
        }
    }
    const V* find(std::int64_t id) const { return const_cast<IdTable*>(this)->find(id); }
    // A hint that the id is looked up soon: asks for the slot where its search starts.
    void prefetch(std::int64_t id) const {
        if (capacity_ != 0) __builtin_prefetch(&slots_[home(id)]);
    }
    bool contains(std::int64_t id) const { return find(id) != nullptr; }

    // The value of the id, made (value-initialised) when absent.
    V& operator[](std::int64_t id) {
        if (V* found = find(id)) return *found;
        if ((size_ + 1) * 2 > capacity_) rehash(capacity_ == 0 ? kSmallest : capacity_ * 2);
        Slot carried{id, V(), true};
        Slot* placed = nullptr;
        std::size_t at = home(id);
        for (std::size_t distance = 0;; ++distance, at = (at + 1) & mask()) {
            Slot& slot = slots_[at];
            if (!slot.used) {
                slot = std::move(carried);
                ++size_;
                return placed ? placed->value : slot.value;
            }
            // The carried entry takes the place of one nearer its home, which goes on instead.
            if (const std::size_t theirs = distanceOf(at); theirs < distance) {
                std::swap(slot, carried);
                if (!placed) placed = &slot;
                distance = theirs;
            }
        }
    }

    // False when the id was absent. A table left sparse by erasures is made smaller, so that a
    // walk over it costs what it holds.
    bool erase(std::int64_t id) {
        if (size_ == 0) return false;
        std::size_t hole = home(id);
        for (std::size_t distance = 0;; ++distance, hole = (hole + 1) & mask()) {
            if (!slots_[hole].used || distanceOf(hole) < distance) return false;
            if (slots_[hole].id == id) break;
        }
        // The value goes last, once the table is whole: its destruction may call back in.
        [[maybe_unused]] V gone = std::move(slots_[hole].value);
        // The entries after it that are away from home move one nearer.
        for (std::size_t next = (hole + 1) & mask();
             slots_[next].used && distanceOf(next) > 0; next = (next + 1) & mask()) {
            slots_[hole] = std::move(slots_[next]);
            hole = next;
        }
        slots_[hole] = Slot();
        --size_;
        if (capacity_ > kSmallest && size_ * 8 < capacity_) rehash(capacity_ / 2);
        return true;
    }

    // f(id, value&) for every entry; f must not insert or erase.
    template <class F>
    void forEach(F&& f) {
        for (std::size_t i = 0; i < capacity_; ++i)
            if (slots_[i].used) f(slots_[i].id, slots_[i].value);
    }
    template <class F>
    void forEach(F&& f) const {
        for (std::size_t i = 0; i < capacity_; ++i)
            if (slots_[i].used) f(slots_[i].id, static_cast<const V&>(slots_[i].value));
    }

    void clear() {
        SlotArray old = std::move(slots_);  // emptied before the values go
        capacity_ = 0;
        size_ = 0;
        old.reset();
    }

    void swap(IdTable& other) noexcept {
        slots_.swap(other.slots_);
        std::swap(capacity_, other.capacity_);
        std::swap(shift_, other.shift_);
        std::swap(size_, other.size_);
    }

  private:
    struct Slot {
        std::int64_t id = 0;
        V value{};
        bool used = false;
    };
    static constexpr std::size_t kSmallest = 16;

    std::size_t mask() const { return capacity_ - 1; }
    // Ids below the capacity sit at their own index; higher bits are folded in, so that ids
    // a multiple of the capacity apart still part.
    std::size_t home(std::int64_t id) const {
        const auto bits = static_cast<std::uint64_t>(id);
        return static_cast<std::size_t>(bits ^ (bits >> shift_) ^ (bits >> (2 * shift_))) &
               mask();
    }

    std::size_t distanceOf(std::size_t at) const { return (at - home(slots_[at].id)) & mask(); }

    void rehash(std::size_t capacity) {
        SlotArray old = std::exchange(slots_, SlotArray(capacity));
        const std::size_t oldCapacity = capacity_;
        capacity_ = capacity;
        shift_ = static_cast<unsigned>(std::countr_zero(capacity)) & 31;
        size_ = 0;
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i].used) (*this)[old[i].id] = std::move(old[i].value);
    }

    // The slot array: constructed slots, owned, freed with the capacity it was made for.
    struct SlotArray {
        Slot* slots = nullptr;
        std::size_t count = 0;
        SlotArray() = default;
        explicit SlotArray(std::size_t n)
            : slots(static_cast<Slot*>(id_table::allocate(n * sizeof(Slot)))), count(n) {
            try {
                std::uninitialized_value_construct_n(slots, n);
            } catch (...) {
                id_table::free(slots, n * sizeof(Slot));
                throw;
            }
        }
        SlotArray(SlotArray&& other) noexcept
            : slots(std::exchange(other.slots, nullptr)), count(std::exchange(other.count, 0)) {}
        SlotArray& operator=(SlotArray&& other) noexcept {
            SlotArray(std::move(other)).swap(*this);
            return *this;
        }
        ~SlotArray() { reset(); }
        void reset() noexcept {
            if (!slots) return;
            Slot* gone = std::exchange(slots, nullptr);
            const std::size_t n = std::exchange(count, 0);
            std::destroy_n(gone, n);
            id_table::free(gone, n * sizeof(Slot));
        }
        void swap(SlotArray& other) noexcept {
            std::swap(slots, other.slots);
            std::swap(count, other.count);
        }
        Slot& operator[](std::size_t i) const { return slots[i]; }
        explicit operator bool() const { return slots != nullptr; }
    };

    SlotArray slots_;
    std::size_t capacity_ = 0;
    unsigned shift_ = 0;  // log2 of the capacity
    std::size_t size_ = 0;
};

}  // namespace qorble
