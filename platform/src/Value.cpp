#include "platform/Value.h"

#include "platform/BulkMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace platform {

namespace {

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Exact positional index of a number key, or 0 when it is not a positive integer.
std::size_t positionOf(const Key& key) {
    if (!key.isNumber()) return 0;
    double n = key.number();
    if (n < 1 || n > 9007199254740992.0 || n != std::floor(n)) return 0;
    return static_cast<std::size_t>(n);
}

}  // namespace

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Nil:
            return "nil";
        case Kind::Boolean:
            return "boolean";
        case Kind::Number:
            return "number";
        case Kind::Text:
            return "string";
        case Kind::Table:
            return "table";
        case Kind::Object:
            return "userdata";
        case Kind::Function:
            return "function";
    }
    return "nil";
}

std::string numberToText(double number) {
    if (std::isnan(number)) return std::signbit(number) ? "-nan" : "nan";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14g", number);
    return buffer;
}

std::optional<double> textToNumber(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    if (begin == end) return std::nullopt;
    std::string body(text.substr(begin, end - begin));
    if (body.find('\0') != std::string::npos) return std::nullopt;
    // Hexadecimal integers, with an optional sign, as scripts read them.
    std::size_t p = 0;
    bool negative = false;
    if (body[p] == '+' || body[p] == '-') negative = body[p++] == '-';
    if (p + 1 < body.size() && body[p] == '0' && (body[p + 1] == 'x' || body[p + 1] == 'X')) {
        if (p + 2 >= body.size()) return std::nullopt;
        double value = 0;
        for (std::size_t i = p + 2; i < body.size(); ++i) {
            char c = body[i];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + digit;
        }
        return negative ? -value : value;
    }
    // Decimal: digits, optional fraction, optional exponent; no "inf"/"nan" words.
    for (char c : body) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
            return std::nullopt;
        }
    }
    errno = 0;
    char* stop = nullptr;
    double value = std::strtod(body.c_str(), &stop);
    if (stop != body.c_str() + body.size()) return std::nullopt;
    return value;
}

// ---- Key -------------------------------------------------------------------------------

Key::Key(double number) : number_(number == 0 ? 0.0 : number) {}

Value Key::toValue() const { return isText_ ? Value(text_) : Value(number_); }

std::size_t Key::hash() const {
    return isText_ ? std::hash<std::string>{}(text_) : std::hash<double>{}(number_)*31u + 7u;
}

// ---- Shared representations -------------------------------------------------------------

namespace detail {

// What a lookup looks for: a text (with its hash, and the shared key itself when known) or a
// number.
struct KeyQuery {
    bool isText = false;
    double number = 0;
    std::string_view text;
    std::uint32_t hash = 0;
    const KeyText* exact = nullptr;
};

}  // namespace detail

namespace {

using detail::KeyQuery;
using detail::KeySlot;
using detail::KeyText;
using detail::Shape;

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// Up to this many keys a linear scan beats hashing.
constexpr std::uint32_t kIndexThreshold = 8;

template <class T>
T* retained(T* rep) {
    rep->refs.fetch_add(1, std::memory_order_relaxed);
    return rep;
}
template <class T>
bool lastReference(const T* rep) {
    return rep->refs.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

std::uint32_t hashText(std::string_view text) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ text.size();
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0x100000001b3ULL;
        h ^= h >> 29;
    }
    std::uint64_t word = 0;
    std::memcpy(&word, p, n);
    return static_cast<std::uint32_t>(mix(h ^ word));
}

std::uint32_t hashNumber(double number) {
    std::uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    return static_cast<std::uint32_t>(mix(bits));
}

// Inside a BulkAllocation, small texts, boxes and value arrays come from 16 KB chunks that each
// thread fills in turn. A chunk counts what lives in it, plus one while a thread still fills
// it. Chunks are carved, back to back, from 2 MB slabs that all threads share. A chunk whose
// values have all gone is carved again before fresh memory is; a slab goes back to the system
// when none of its chunks is in use. A thread keeps its chunk from one bulk load to the next,
// so that many small tables share it. It fills one chunk for each of a few streams (see
// BulkStream), the first unless a stream is chosen.
//
// A slab is mapped whole at once, in huge pages where the system has them: a start-up that
// loads tens of megabytes of tables would otherwise spend much of its time in page faults. The
// first slab is the exception: the shipped tables fill a fraction of it, and clearing a whole
// huge page costs more than the few small pages they touch.
constexpr std::size_t kChunkSize = 16 * 1024;
constexpr std::size_t kChunkHeader = 64;
constexpr std::size_t kLargestChunked = 1024;
constexpr std::size_t kSlabSize = 2u << 20;
constexpr std::uint32_t kSlabChunks = kSlabSize / kChunkSize;

#if defined(__SANITIZE_ADDRESS__)
#define QORBLE_HEAP_SLABS 1  // the leak checker looks for pointers in heap memory only
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QORBLE_HEAP_SLABS 1
#endif
#endif

struct Slab;

struct Chunk {
    std::atomic<std::uint32_t> live{1};
    std::uint32_t used = kChunkHeader;
    Slab* slab = nullptr;
};

// Kept in the header of the slab's first chunk, after that chunk's own; changed only under
// the carver's lock.
struct Slab {
    std::uint32_t inUse = 0;                     // chunks handed out and not yet given back
    std::uint32_t carved = 0;                    // chunks ever handed out: the rest are untouched
    std::uint64_t given[kSlabChunks / 64] = {};  // chunks given back, to be handed out again
    std::uint32_t partialIndex = kNotPartial;    // place in the carver's list of such slabs
    static constexpr std::uint32_t kNotPartial = ~0u;
    char* base() { return reinterpret_cast<char*>(this) - sizeof(Chunk); }
};
static_assert(sizeof(Chunk) + sizeof(Slab) <= kChunkHeader);

// Called under the carver's lock.
char* mapSlab() {
#if defined(QORBLE_HEAP_SLABS)
    return static_cast<char*>(::operator new (kSlabSize, std::align_val_t{kSlabSize}));
#else
    // Twice the size, then the unaligned ends given back: huge pages need the alignment.
    void* mapped =
        ::mmap(nullptr, 2 * kSlabSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* start = static_cast<char*>(mapped);
    char* aligned = reinterpret_cast<char*>(
        (reinterpret_cast<std::uintptr_t>(start) + kSlabSize - 1) & ~(kSlabSize - 1));
    if (aligned != start) ::munmap(start, static_cast<std::size_t>(aligned - start));
    if (char* end = aligned + kSlabSize; end != start + 2 * kSlabSize)
        ::munmap(end, static_cast<std::size_t>(start + 2 * kSlabSize - end));
    static bool firstMapped = false;
    if (!std::exchange(firstMapped, true)) return aligned;
    ::madvise(aligned, kSlabSize, MADV_HUGEPAGE);  // both only advice: failures do no harm
#if defined(MADV_POPULATE_WRITE)
    ::madvise(aligned, kSlabSize, MADV_POPULATE_WRITE);
#endif
    return aligned;
#endif
}

void unmapSlab(char* base) {
#if defined(QORBLE_HEAP_SLABS)
    ::operator delete (base, std::align_val_t{kSlabSize});
#else
    ::munmap(base, kSlabSize);
#endif
}

// Hands out chunks and takes them back, for all threads.
class SlabCarver {
  public:
    Chunk* carve() {
        std::lock_guard lock(mutex_);
        Slab* slab;
        std::uint32_t index;
        if (!partial_.empty()) {
            slab = partial_.back();
            index = takeGiven(*slab);
        } else {
            if (!current_ || current_->carved == kSlabChunks) {
                Slab* full = std::exchange(current_, nullptr);
                if (full && full->inUse == 0) {
                    if (full->partialIndex != Slab::kNotPartial) removePartial(*full);
                    release(full);
                }
                char* base = mapSlab();
                current_ = new (base + sizeof(Chunk)) Slab();
            }
            slab = current_;
            index = slab->carved++;
        }
        ++slab->inUse;
        Chunk* chunk = new (slab->base() + kChunkSize * index) Chunk();
        chunk->slab = slab;
        return chunk;
    }

    void giveBack(Chunk* chunk) {
        Slab* slab = chunk->slab;
        const auto index = static_cast<std::uint32_t>(
            (reinterpret_cast<char*>(chunk) - slab->base()) / kChunkSize);
        chunk->~Chunk();
        std::lock_guard lock(mutex_);
        if (--slab->inUse == 0 && slab != current_) {
            if (slab->partialIndex != Slab::kNotPartial) removePartial(*slab);
            release(slab);
            return;
        }
        slab->given[index / 64] |= std::uint64_t{1} << (index % 64);
        if (slab->partialIndex == Slab::kNotPartial) {
            slab->partialIndex = static_cast<std::uint32_t>(partial_.size());
            partial_.push_back(slab);
        }
    }

  private:
    std::uint32_t takeGiven(Slab& slab) {
        for (std::uint32_t word = 0; word < kSlabChunks / 64; ++word) {
            if (slab.given[word] == 0) continue;
            const auto bit = static_cast<std::uint32_t>(__builtin_ctzll(slab.given[word]));
            slab.given[word] &= slab.given[word] - 1;
            bool more = false;
            for (std::uint64_t w : slab.given) more |= w != 0;
            if (!more) removePartial(slab);
            return word * 64 + bit;
        }
        return 0;  // not reached: slabs in the list have given chunks
    }
    void removePartial(Slab& slab) {
        Slab* last = partial_.back();
        partial_[slab.partialIndex] = last;
        last->partialIndex = slab.partialIndex;
        partial_.pop_back();
        slab.partialIndex = Slab::kNotPartial;
    }
    static void release(Slab* slab) {
        char* base = slab->base();
        slab->~Slab();
        unmapSlab(base);
    }

    std::mutex mutex_;
    Slab* current_ = nullptr;     // chunks not handed out yet are carved from it
    std::vector<Slab*> partial_;  // slabs with chunks given back
};

// Never destroyed: chunks may be given back by static values that go at exit.
SlabCarver& slabCarver() {
    static SlabCarver* const carver = new SlabCarver();
    return *carver;
}

void dropChunkReferences(Chunk* chunk, std::uint32_t count) {
    if (chunk->live.fetch_sub(count, std::memory_order_acq_rel) == count)
        slabCarver().giveBack(chunk);
}
void dropChunkReference(Chunk* chunk) { dropChunkReferences(chunk, 1); }

// More than a chunk can ever hold (nothing placed in one is smaller than 8 bytes).
constexpr std::uint32_t kChunkReserve = kChunkSize / 8;

// The thread that fills a chunk counts what it places there by itself, not in the chunk's
// shared count: while it fills the chunk, the count holds a reserve that no number of values
// gone can use up, and what is left of the reserve goes when the thread leaves the chunk.
struct ChunkFiller {
    Chunk* chunk = nullptr;
    std::uint32_t placed = 0;  // in the chunk, counted against its reserve
    ~ChunkFiller() { leave(); }
    void leave() {
        if (chunk) dropChunkReferences(std::exchange(chunk, nullptr), 1 + kChunkReserve - placed);
        placed = 0;
    }
    [[gnu::noinline]] Chunk* nextChunk() {
        Chunk* fresh = slabCarver().carve();
        fresh->live.store(1 + kChunkReserve, std::memory_order_relaxed);
        leave();
        return chunk = fresh;
    }
};
// A thread's fillers, one for each stream, and the one in use.
struct ChunkFillers {
    ChunkFiller streams[kBulkStreams];
    ChunkFiller* current = &streams[0];
    int bulkDepth = 0;
};
thread_local ChunkFillers chunkFillers;

// Memory from the thread's chunk; nothing outside a BulkAllocation or for large requests.
inline void* chunkedMemory(std::size_t bytes) {  // inline: once for every text of a table load
    ChunkFillers& fillers = chunkFillers;
    if (fillers.bulkDepth == 0 || bytes > kLargestChunked) return nullptr;
    ChunkFiller& filler = *fillers.current;
    bytes = (bytes + 7) & ~std::size_t{7};  // nothing placed here needs more than 8
    Chunk* chunk = filler.chunk;
    if (!chunk || chunk->used + bytes > kChunkSize) chunk = filler.nextChunk();
    void* memory = reinterpret_cast<char*>(chunk) + chunk->used;
    chunk->used += static_cast<std::uint32_t>(bytes);
    ++filler.placed;
    return memory;
}

void freeChunked(const void* memory) {
    dropChunkReference(
        reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(memory) & ~(kChunkSize - 1)));
}

detail::TextRep* makeText(std::string_view text) {
    if (text.empty()) return nullptr;
    if (text.size() >= detail::TextRep::kChunked)
        throw std::length_error("text too long for a value");
    const std::size_t bytes = sizeof(detail::TextRep) + text.size() + 1;
    void* memory = chunkedMemory(bytes);
    const bool chunked = memory != nullptr;
    if (!chunked) memory = ::operator new(bytes);
    auto* rep = new (memory) detail::TextRep();
    rep->sizeAndFlags =
        static_cast<std::uint32_t>(text.size()) | (chunked ? detail::TextRep::kChunked : 0);
    char* chars = reinterpret_cast<char*>(rep + 1);
    std::memcpy(chars, text.data(), text.size());
    chars[text.size()] = '\0';
    return rep;
}

void destroyText(detail::TextRep* rep) {
    delete rep->materialized.load(std::memory_order_acquire);
    const bool chunked = (rep->sizeAndFlags & detail::TextRep::kChunked) != 0;
    rep->~TextRep();
    if (chunked)
        freeChunked(rep);
    else
        ::operator delete(rep);
}

KeyText* makeKeyText(std::string_view text, std::uint32_t hash) {
    return new KeyText(std::string(text), hash);
}

void releaseKeyText(KeyText* rep) {
    if (lastReference(rep)) delete rep;
}

KeyQuery queryOf(const Key& key) {
    KeyQuery query;
    if (key.isText()) {
        query.isText = true;
        query.text = key.text();
        query.hash = hashText(query.text);
    } else {
        query.number = key.number();
        query.hash = hashNumber(query.number);
    }
    return query;
}

KeyQuery queryOf(const SharedKey& key) {
    KeyQuery query;
    query.isText = true;
    query.text = key.text();
    query.hash = key.rep()->hash;
    query.exact = key.rep();
    return query;
}

// ---- Shapes: key lists with their index --------------------------------------------------

std::size_t entryWidth(std::uint32_t capacity) {
    return capacity < 0xFF ? 1 : capacity < 0xFFFF ? 2 : 4;
}

std::uint32_t indexBitsFor(std::uint32_t capacity) {
    if (capacity <= kIndexThreshold) return 0;
    std::uint32_t bits = 1;
    while ((std::uint64_t{1} << bits) < std::uint64_t{capacity} * 2) ++bits;
    return bits;
}

unsigned char* indexOf(const Shape* shape) {
    return reinterpret_cast<unsigned char*>(const_cast<KeySlot*>(shape->keys() + shape->capacity));
}

std::uint32_t readEntry(const Shape* shape, std::size_t at) {
    const unsigned char* base = indexOf(shape);
    switch (entryWidth(shape->capacity)) {
        case 1:
            return base[at];
        case 2: {
            std::uint16_t v;
            std::memcpy(&v, base + at * 2, 2);
            return v;
        }
        default: {
            std::uint32_t v;
            std::memcpy(&v, base + at * 4, 4);
            return v;
        }
    }
}

void writeEntry(Shape* shape, std::size_t at, std::uint32_t value) {
    unsigned char* base = indexOf(shape);
    switch (entryWidth(shape->capacity)) {
        case 1:
            base[at] = static_cast<unsigned char>(value);
            break;
        case 2: {
            auto v = static_cast<std::uint16_t>(value);
            std::memcpy(base + at * 2, &v, 2);
            break;
        }
        default:
            std::memcpy(base + at * 4, &value, 4);
    }
}

Shape* newShape(std::uint32_t capacity) {
    std::uint32_t bits = indexBitsFor(capacity);
    std::size_t indexBytes = bits ? (std::size_t{1} << bits) * entryWidth(capacity) : 0;
    void* memory = ::operator new(sizeof(Shape) + capacity * sizeof(KeySlot) + indexBytes);
    auto* shape = new (memory) Shape();
    shape->capacity = capacity;
    shape->indexBits = bits;
    if (indexBytes) std::memset(indexOf(shape), 0, indexBytes);
    return shape;
}

void releaseShape(Shape* shape) {
    if (!shape || !lastReference(shape)) return;
    for (std::uint32_t i = 0; i < shape->count; ++i) {
        if (shape->keys()[i].isText) releaseKeyText(shape->keys()[i].text);
    }
    shape->~Shape();
    ::operator delete(shape);
}

void bury(KeySlot& key) {
    if (key.isText) releaseKeyText(key.text);
    key.isText = false;
    key.number = std::numeric_limits<double>::quiet_NaN();
}

bool matches(const KeySlot& key, const KeyQuery& query) {
    if (query.isText) {
        return key.isText && (key.text == query.exact ||
                              (key.text->hash == query.hash && key.text->key.text() == query.text));
    }
    return !key.isText && key.number == query.number;
}

std::uint32_t hashOf(const KeySlot& key) {
    return key.isText ? key.text->hash : hashNumber(key.number);
}

// The slot that holds the key, whether its value is live or was removed.
std::uint32_t findInShape(const Shape* shape, const KeyQuery& query) {
    const KeySlot* keys = shape->keys();
    if (shape->indexBits == 0) {
        for (std::uint32_t i = 0; i < shape->count; ++i) {
            if (matches(keys[i], query)) return i;
        }
        return kNone;
    }
    const std::size_t mask = (std::size_t{1} << shape->indexBits) - 1;
    for (std::size_t at = query.hash & mask;; at = (at + 1) & mask) {
        std::uint32_t entry = readEntry(shape, at);
        if (entry == 0) return kNone;
        if (matches(keys[entry - 1], query)) return entry - 1;
    }
}

// Files a slot in the index; an entry of the same key (a removed slot) gives up its place.
void indexSlot(Shape* shape, std::uint32_t slot, std::uint32_t hash, const KeyQuery* sameKey) {
    shape->hashBits |= Shape::hashMark(hash);
    if (shape->indexBits == 0) return;
    const std::size_t mask = (std::size_t{1} << shape->indexBits) - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        std::uint32_t entry = readEntry(shape, at);
        if (entry == 0 || (sameKey && matches(shape->keys()[entry - 1], *sameKey))) {
            writeEntry(shape, at, slot + 1);
            return;
        }
    }
}

using detail::ValueStore;

Value* nilValues(void* memory, std::uint32_t count) {
    auto* values = static_cast<Value*>(memory);
    for (std::uint32_t i = 0; i < count; ++i) new (values + i) Value();
    return values;
}

// An array of nil values; from the thread's chunk when `store` is given (and set to where it
// came from).
Value* allocValues(std::uint32_t count, ValueStore* store = nullptr) {
    void* memory = store ? chunkedMemory(sizeof(Value) * count) : nullptr;
    if (store) *store = memory ? ValueStore::Chunk : ValueStore::Heap;
    return nilValues(memory ? memory : ::operator new(sizeof(Value) * count), count);
}

void freeValues(Value* values, std::uint32_t count, ValueStore store) {
    if (!values) return;
    for (std::uint32_t i = 0; i < count; ++i) values[i].~Value();
    if (store == ValueStore::Chunk)
        freeChunked(values);
    else if (store == ValueStore::Heap)
        ::operator delete(values);
}

// Control blocks of records with room behind them for the record's values (and, when `box` is
// set, for its value box after them), whose places it reports: the record is then one
// allocation, its lines side by side.
template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator(std::uint32_t valueCount, Value** values, void** boxRoom)
        : count(valueCount), tail(values), box(boxRoom) {}
    template <class U>
    BlockAllocator(const BlockAllocator<U>& other)  // NOLINT
        : count(other.count), tail(other.tail), box(other.box) {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) >= alignof(Value) && sizeof(T) % alignof(Value) == 0);
        static_assert(alignof(detail::TableBox) <= alignof(Value));
        const std::size_t values = sizeof(T) * n;
        const std::size_t boxAt = values + sizeof(Value) * count;
        char* memory = static_cast<char*>(
            ::operator new(boxAt + (box ? sizeof(detail::TableBox) : 0)));
        *tail = nilValues(memory + values, count);
        if (box) *box = memory + boxAt;
        return reinterpret_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) { ::operator delete(memory); }
    friend bool operator==(const BlockAllocator&, const BlockAllocator&) { return true; }

    std::uint32_t count;
    Value** tail;
    void** box;
};

// The same block from the thread's chunk, inside a bulk load: a record is then one allocation
// and one count on its chunk to drop, not three. Stateless, so that the control block keeps no
// copy; the room behind the table is asked for through chunkBlockRequest, set just before.
struct ChunkBlockRequest {
    std::uint32_t count;
    Value** tail;
    void** box;
};
thread_local const ChunkBlockRequest* chunkBlockRequest = nullptr;

template <class T>
struct ChunkBlockAllocator {
    using value_type = T;
    ChunkBlockAllocator() = default;
    template <class U>
    ChunkBlockAllocator(const ChunkBlockAllocator<U>&) {}  // NOLINT
    T* allocate(std::size_t n) {
        static_assert(alignof(T) >= alignof(Value) && sizeof(T) % alignof(Value) == 0);
        const ChunkBlockRequest& request = *chunkBlockRequest;
        const std::size_t values = sizeof(T) * n;
        const std::size_t boxAt = values + sizeof(Value) * request.count;
        void* memory = chunkedMemory(boxAt + (request.box ? sizeof(detail::TableBox) : 0));
        if (!memory) throw std::bad_alloc();  // the caller checked that it fits
        char* block = static_cast<char*>(memory);
        *request.tail = nilValues(block + values, request.count);
        if (request.box) *request.box = block + boxAt;
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* memory, std::size_t) { freeChunked(memory); }
    friend bool operator==(const ChunkBlockAllocator&, const ChunkBlockAllocator&) { return true; }
};

// Whether a record block of that many values fits in the thread's chunk (the control block's
// own bytes are well within the margin).
bool chunkBlockFits(std::uint32_t count) {
    return sizeof(Table) + 64 + sizeof(Value) * count + sizeof(detail::TableBox) <=
           kLargestChunked;
}

}  // namespace

SharedKey::SharedKey(std::string_view text) : rep_(makeKeyText(text, hashText(text))) {}

SharedKey::~SharedKey() {
    if (rep_) releaseKeyText(rep_);
}

// ---- Value -----------------------------------------------------------------------------

Value::Value(std::string_view s) : kind_(Kind::Text) { u_.text = makeText(s); }

Value::Value(TablePtr t) {
    if (!t) return;
    void* memory = chunkedMemory(sizeof(detail::TableBox));
    auto* box = memory ? new (memory) detail::TableBox() : new detail::TableBox();
    box->store = memory ? detail::ValueStore::Chunk : detail::ValueStore::Heap;
    box->ptr = std::move(t);
    u_.table = box;
    kind_ = Kind::Table;
}
Value::Value(ObjectPtr o) {
    if (!o) return;
    auto* box = new detail::ObjectBox();
    box->ptr = std::move(o);
    u_.object = box;
    kind_ = Kind::Object;
}
Value::Value(Function f) {
    if (!f) return;
    auto* box = new detail::FunctionBox();
    box->ptr = std::make_shared<const Function>(std::move(f));
    u_.function = box;
    kind_ = Kind::Function;
}
Value::Value(FunctionPtr f) {
    if (!f || !*f) return;
    auto* box = new detail::FunctionBox();
    box->ptr = std::move(f);
    u_.function = box;
    kind_ = Kind::Function;
}

void Value::destroyLast() {
    switch (kind_) {
        case Kind::Text:
            destroyText(u_.text);
            break;
        case Kind::Table:
            switch (u_.table->store) {
                case detail::ValueStore::Chunk:
                    u_.table->~TableBox();
                    freeChunked(u_.table);
                    break;
                case detail::ValueStore::Block: {
                    // The box's memory goes with the block, once nothing holds the table.
                    TablePtr table = std::move(u_.table->ptr);
                    u_.table->~TableBox();
                    break;
                }
                case detail::ValueStore::Heap:
                    delete u_.table;
                    break;
            }
            break;
        case Kind::Object:
            delete u_.object;
            break;
        case Kind::Function:
            delete u_.function;
            break;
        default:
            break;
    }
}

Value Value::table() { return Value(makeTable()); }

Value Value::list(std::initializer_list<Value> items) {
    auto t = makeTable();
    for (const auto& item : items) t->push(item);
    return Value(std::move(t));
}

Value Value::record(std::initializer_list<std::pair<Key, Value>> fields) {
    auto t = makeTable();
    for (const auto& [key, value] : fields) t->set(key, value);
    return Value(std::move(t));
}

const std::string& Value::asText() const {
    if (!isText() || !u_.text) return emptyText();
    std::string* text = u_.text->materialized.load(std::memory_order_acquire);
    if (!text) {
        auto* made = new std::string(u_.text->chars(), u_.text->size());
        if (u_.text->materialized.compare_exchange_strong(text, made, std::memory_order_acq_rel)) {
            text = made;
        } else {
            delete made;  // another thread was first; `text` holds its string
        }
    }
    return *text;
}

const ObjectPtr& Value::asObject() const {
    static const ObjectPtr none;
    return isObject() ? u_.object->ptr : none;
}

const FunctionPtr& Value::asFunction() const {
    static const FunctionPtr none;
    return isFunction() ? u_.function->ptr : none;
}

std::optional<double> Value::toNumber() const {
    if (isNumber()) return u_.number;
    if (isText()) return textToNumber(textView());
    return std::nullopt;
}

std::optional<std::int64_t> Value::toInt() const {
    auto n = toNumber();
    if (!n || std::isnan(*n)) return std::nullopt;
    return Value(*n).asInt();
}

std::string Value::toText() const {
    char buffer[48];
    switch (kind()) {
        case Kind::Nil:
            return "nil";
        case Kind::Boolean:
            return u_.boolean ? "true" : "false";
        case Kind::Number:
            return numberToText(u_.number);
        case Kind::Text:
            return std::string(textView());
        case Kind::Table:
            std::snprintf(buffer, sizeof buffer, "table: %p",
                          static_cast<const void*>(u_.table->ptr.get()));
            return buffer;
        case Kind::Object:
            std::snprintf(buffer, sizeof buffer, "userdata: %p",
                          static_cast<const void*>(u_.object->ptr.get()));
            return buffer;
        case Kind::Function:
            std::snprintf(buffer, sizeof buffer, "function: %p",
                          static_cast<const void*>(u_.function->ptr.get()));
            return buffer;
    }
    return "nil";
}

Value Value::get(const Key& key) const {
    const auto& t = asTable();
    return t ? t->get(key) : Value();
}

Value Value::path(std::initializer_list<Key> keys) const {
    Value current = *this;
    for (const auto& key : keys) {
        current = current.get(key);
        if (current.isNil()) break;
    }
    return current;
}

void Value::set(const Key& key, Value value) const {
    if (const auto& t = asTable()) t->set(key, std::move(value));
}

std::size_t Value::length() const {
    const auto& t = asTable();
    return t ? t->length() : 0;
}

Value Value::call(const Args& args) const {
    const auto& f = asFunction();
    return f ? (*f)(args) : Value();
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Kind::Nil:
            return true;
        case Kind::Boolean:
            return a.u_.boolean == b.u_.boolean;
        case Kind::Number:
            return a.u_.number == b.u_.number;
        case Kind::Text:
            return a.textView() == b.textView();
        case Kind::Table:
            return a.u_.table->ptr == b.u_.table->ptr;
        case Kind::Object:
            return a.u_.object->ptr == b.u_.object->ptr;
        case Kind::Function:
            return a.u_.function->ptr == b.u_.function->ptr;
    }
    return false;
}

std::optional<Key> Value::toKey() const {
    if (isText()) return Key(std::string(textView()));
    if (isNumber()) {
        if (std::isnan(u_.number)) return std::nullopt;
        return Key(u_.number);
    }
    return std::nullopt;
}

// ---- Table -----------------------------------------------------------------------------

TablePtr makeTable() { return std::make_shared<Table>(); }

BulkAllocation::BulkAllocation() { ++chunkFillers.bulkDepth; }

BulkAllocation::~BulkAllocation() { --chunkFillers.bulkDepth; }

bool BulkAllocation::active() { return chunkFillers.bulkDepth > 0; }

void* bulkMemory(std::size_t bytes) {
    static_assert(kLargestBulk <= kLargestChunked);
    ChunkFillers& fillers = chunkFillers;
    ++fillers.bulkDepth;
    void* memory = chunkedMemory(bytes);
    --fillers.bulkDepth;
    return memory;
}

BulkStream::BulkStream(std::uint64_t key)
    : previous_(std::exchange(chunkFillers.current, &chunkFillers.streams[key % kBulkStreams])) {}

BulkStream::~BulkStream() { chunkFillers.current = static_cast<ChunkFiller*>(previous_); }

void freeBulkMemory(const void* memory) { freeChunked(memory); }

Table::Table(const Table& other) : array_(other.array_) {
    if (!other.shape_ || other.live_ == 0) return;
    shape_ = retained(other.shape_);
    valuesCapacity_ = shape_->count;
    values_ = allocValues(valuesCapacity_);
    for (std::uint32_t i = 0; i < shape_->count; ++i) values_[i] = other.values_[i];
    live_ = other.live_;
}

Table::Table(Table&& other) noexcept : array_(std::move(other.array_)) { takeKeyed(other); }

void Table::takeKeyed(Table& other) noexcept {
    shape_ = std::exchange(other.shape_, nullptr);
    live_ = std::exchange(other.live_, 0);
    valuesCapacity_ = std::exchange(other.valuesCapacity_, 0);
    valueStore_ = std::exchange(other.valueStore_, ValueStore::Heap);
    values_ = std::exchange(other.values_, nullptr);
    if (valueStore_ != ValueStore::Block) return;
    // The other's block goes with the other table.
    Value* moved = allocValues(valuesCapacity_);
    for (std::uint32_t i = 0; i < valuesCapacity_; ++i) {
        moved[i] = std::move(values_[i]);
        values_[i].~Value();
    }
    values_ = moved;
    valueStore_ = ValueStore::Heap;
}

Table& Table::operator=(const Table& other) {
    if (this != &other) *this = Table(other);
    return *this;
}

Table& Table::operator=(Table&& other) noexcept {
    if (this == &other) return *this;
    Table old(std::move(*this));
    array_ = std::move(other.array_);
    takeKeyed(other);
    return *this;
}

Table::~Table() { releaseKeyed(); }

void Table::releaseKeyed() {
    Value* values = std::exchange(values_, nullptr);
    Shape* shape = std::exchange(shape_, nullptr);
    std::uint32_t capacity = std::exchange(valuesCapacity_, 0);
    const ValueStore store = std::exchange(valueStore_, ValueStore::Heap);
    live_ = 0;
    freeValues(values, capacity, store);
    releaseShape(shape);
}

Value Table::getKeyed(const KeyQuery& query) const {
    if (!shape_ || live_ == 0) return Value();
    std::uint32_t slot = findInShape(shape_, query);
    return slot == kNone ? Value() : values_[slot];
}

Value Table::get(const Key& key) const {
    if (std::size_t pos = positionOf(key); pos != 0 && pos <= array_.size()) return array_[pos - 1];
    if (!shape_ || live_ == 0) return Value();
    return getKeyed(queryOf(key));
}

Value Table::get(const SharedKey& key) const { return getKeyed(queryOf(key)); }

const Value* Table::find(const SharedKey& key) const {
    if (!shape_ || live_ == 0) return nullptr;
    std::uint32_t slot = kNone;
    if (shape_->indexBits == 0) {
        // Tables given the shared key itself hold its text: most lookups match a pointer.
        const KeySlot* keys = shape_->keys();
        const KeyText* rep = key.rep();
        if (!shape_->mayHold(rep->hash)) return nullptr;
        for (std::uint32_t i = 0; i < shape_->count; ++i) {
            const KeySlot& at = keys[i];
            if (!at.isText) continue;
            if (at.text == rep ||
                (at.text->hash == rep->hash && at.text->key.text() == key.text())) {
                slot = i;
                break;
            }
        }
    } else {
        slot = findInShape(shape_, queryOf(key));
    }
    if (slot == kNone || values_[slot].isNil()) return nullptr;
    return &values_[slot];
}

void Table::makeRoom() {
    if (!shape_) {
        shape_ = newShape(4);
        values_ = allocValues(4);
        valuesCapacity_ = 4;
        return;
    }
    const bool shared = shape_->refs.load(std::memory_order_acquire) > 1;
    if (!shared && shape_->count < shape_->capacity && valuesCapacity_ == shape_->capacity) return;
    // A fresh private key list with the live entries only, in their order, and room to grow.
    const std::uint32_t needed = live_ + 1;
    std::uint32_t capacity;
    if (shared)
        capacity = std::max<std::uint32_t>(4, needed + needed / 2);
    else if (live_ * 2 < shape_->count && needed <= shape_->capacity)
        capacity = shape_->capacity;
    else if (shape_->capacity >= (1u << 30))
        throw std::length_error("table too large");
    else
        capacity = std::max<std::uint32_t>(4, std::max(shape_->capacity, needed) * 2);
    Shape* fresh = newShape(capacity);
    Value* freshValues = allocValues(capacity);
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < shape_->count; ++i) {
        if (values_[i].isNil()) continue;
        KeySlot key = shape_->keys()[i];
        if (key.isText) retained(key.text);
        fresh->keys()[n] = key;
        freshValues[n] = std::move(values_[i]);
        indexSlot(fresh, n, hashOf(key), nullptr);
        ++n;
    }
    fresh->count = n;
    releaseKeyed();
    shape_ = fresh;
    values_ = freshValues;
    valuesCapacity_ = capacity;
    live_ = n;
}

void Table::appendKeyed(const KeyQuery& query, Value value) {
    makeRoom();
    Shape* shape = shape_;
    // A removed entry of the same key; there is none while every slot is live.
    const std::uint32_t removed = live_ == shape->count ? kNone : findInShape(shape, query);
    const std::uint32_t slot = shape->count;
    KeySlot& key = shape->keys()[slot];
    if (query.isText) {
        key.isText = true;
        key.text = query.exact ? retained(const_cast<KeyText*>(query.exact))
                               : makeKeyText(query.text, query.hash);
    } else {
        key.isText = false;
        key.number = query.number;
    }
    ++shape->count;
    values_[slot] = std::move(value);
    ++live_;
    indexSlot(shape, slot, query.hash, &query);
    if (removed != kNone) bury(shape->keys()[removed]);  // re-added keys go to the end
}

void Table::setKeyed(const KeyQuery& query, Value value) {
    if (!query.isText && std::isnan(query.number)) return;
    std::uint32_t slot = shape_ ? findInShape(shape_, query) : kNone;
    if (slot != kNone && !values_[slot].isNil()) {
        if (value.isNil()) --live_;
        values_[slot] = std::move(value);
        return;
    }
    if (value.isNil()) return;
    appendKeyed(query, std::move(value));
}

void Table::migrateFromKeyed() {
    // Keys length+1, length+2, ... that sit in the keyed part move to the positional part.
    while (live_ > 0) {
        std::uint32_t slot =
            findInShape(shape_, queryOf(Key(static_cast<double>(array_.size() + 1))));
        if (slot == kNone || values_[slot].isNil()) break;
        array_.push_back(std::move(values_[slot]));
        --live_;
    }
}

void Table::set(const Key& key, Value value) {
    if (key.isNumber() && std::isnan(key.number())) return;
    std::size_t pos = positionOf(key);
    if (pos != 0 && pos <= array_.size()) {
        if (!value.isNil()) {
            array_[pos - 1] = std::move(value);
            return;
        }
        if (pos == array_.size()) {
            array_.pop_back();
            return;
        }
        // A hole in the middle: the entries behind it leave the positional part, in order.
        std::vector<Value> tail(
            std::make_move_iterator(array_.begin() + static_cast<std::ptrdiff_t>(pos)),
            std::make_move_iterator(array_.end()));
        array_.resize(pos - 1);
        for (std::size_t i = 0; i < tail.size(); ++i) {
            setKeyed(queryOf(Key(static_cast<double>(pos + 1 + i))), std::move(tail[i]));
        }
        return;
    }
    if (pos != 0 && pos == array_.size() + 1 && !value.isNil()) {
        if (shape_ && live_ > 0) setKeyed(queryOf(key), Value());
        array_.push_back(std::move(value));
        migrateFromKeyed();
        return;
    }
    setKeyed(queryOf(key), std::move(value));
}

void Table::set(const SharedKey& key, Value value) { setKeyed(queryOf(key), std::move(value)); }

Value Table::at(std::size_t index) const {
    return index >= 1 && index <= array_.size() ? array_[index - 1] : Value();
}

void Table::push(Value value) {
    if (value.isNil()) return;
    array_.push_back(std::move(value));
    if (live_ > 0) migrateFromKeyed();
}

void Table::insert(std::size_t index, Value value) {
    if (value.isNil()) return;
    if (index < 1 || index > array_.size() + 1) index = array_.size() + 1;
    array_.insert(array_.begin() + static_cast<std::ptrdiff_t>(index - 1), std::move(value));
    if (live_ > 0) migrateFromKeyed();
}

Value Table::remove(std::size_t index) {
    if (index < 1 || index > array_.size()) return Value();
    Value removed = std::move(array_[index - 1]);
    array_.erase(array_.begin() + static_cast<std::ptrdiff_t>(index - 1));
    return removed;
}

void Table::clear() {
    array_.clear();
    releaseKeyed();
}

std::vector<std::pair<Key, Value>> Table::entries() const {
    std::vector<std::pair<Key, Value>> out;
    out.reserve(size());
    forEach([&](const Key& k, const Value& v) { out.emplace_back(k, v); });
    return out;
}

std::vector<Key> Table::keys() const {
    std::vector<Key> out;
    out.reserve(size());
    forEach([&](const Key& k, const Value&) { out.push_back(k); });
    return out;
}

TablePtr Table::shallowCopy() const { return std::make_shared<Table>(*this); }

namespace {
// Shared and cyclic sub-tables are copied once, so the copy keeps the original's shape.
TablePtr deepCopyOf(const Table& table, std::unordered_map<const Table*, TablePtr>& copies) {
    auto copy = makeTable();
    copies.emplace(&table, copy);
    table.forEach([&](const Key& k, const Value& v) {
        if (!v.isTable()) {
            copy->set(k, v);
            return;
        }
        auto found = copies.find(v.asTable().get());
        copy->set(k, found != copies.end() ? found->second : deepCopyOf(*v.asTable(), copies));
    });
    return copy;
}
}  // namespace

TablePtr Table::deepCopy() const {
    std::unordered_map<const Table*, TablePtr> copies;
    return deepCopyOf(*this, copies);
}

// ---- RecordBuilder ---------------------------------------------------------------------

struct RecordBuilder::Dictionary {
    std::unordered_map<std::string_view, KeyText*> keys;  // views of the keys' own texts
    ~Dictionary() {
        for (auto& entry : keys) releaseKeyText(entry.second);
    }
};

RecordBuilder::RecordBuilder() = default;
RecordBuilder::~RecordBuilder() {
    for (std::uint32_t i = 0; i < valueCount_; ++i) values_[i].~Value();
    ::operator delete(values_);
    releaseShape(last_);
}

void RecordBuilder::growValues() {
    if (valueRoom_ >= (1u << 30)) throw std::length_error("record too large");
    const std::uint32_t room = std::max<std::uint32_t>(16, valueRoom_ * 2);
    auto* grown = static_cast<Value*>(::operator new(sizeof(Value) * room));
    for (std::uint32_t i = 0; i < valueCount_; ++i) {
        new (grown + i) Value(std::move(values_[i]));
        values_[i].~Value();
    }
    ::operator delete(values_);
    values_ = grown;
    valueRoom_ = room;
}

KeyText* RecordBuilder::intern(std::string_view key) {
    // Rows of one table name their fields in the same order: try the previous row's first.
    const std::size_t at = valueCount_;
    if (last_ && at < last_->count) {
        const KeySlot& predicted = last_->keys()[at];
        if (predicted.isText && predicted.text->key.text() == key) return predicted.text;
    }
    if (!dictionary_) dictionary_ = std::make_unique<Dictionary>();
    auto found = dictionary_->keys.find(key);
    if (found != dictionary_->keys.end()) return found->second;
    KeyText* made = makeKeyText(key, hashText(key));
    dictionary_->keys.emplace(std::string_view(made->key.text()), made);
    return made;
}

void RecordBuilder::add(std::string_view key, Value value) {
    if (value.isNil()) return;
    keys_.push_back(intern(key));
    append(std::move(value));
}

void RecordBuilder::add(const SharedKey& key, Value value) {
    if (value.isNil()) return;
    keys_.push_back(key.rep());
    append(std::move(value));
}

void RecordBuilder::push(Value value) {
    if (!value.isNil()) array_.push_back(std::move(value));
}

TablePtr RecordBuilder::build() { return buildTable(nullptr); }

Value RecordBuilder::buildValue() {
    detail::TableBox* box = nullptr;
    TablePtr table = buildTable(&box);
    if (!box) return Value(std::move(table));
    box->store = ValueStore::Block;
    box->ptr = std::move(table);
    return Value(box);
}

TablePtr RecordBuilder::buildTable(detail::TableBox** box) {
    const std::uint32_t n = valueCount_;
    // The key list first: the table's values are laid out by it.
    bool same = n > 0 && last_ && last_->count == n;
    for (std::uint32_t i = implied_; same && i < n; ++i) {
        same = last_->keys()[i].isText && last_->keys()[i].text == keyAt(i);
    }
    std::vector<std::uint32_t> where;
    if (n > 0 && !same) {
        Shape* shape = newShape(n);
        where.resize(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            KeyText* key = keyAt(i);
            KeyQuery query;
            query.isText = true;
            query.text = key->key.text();
            query.hash = key->hash;
            query.exact = key;
            std::uint32_t slot = findInShape(shape, query);
            if (slot == kNone) {
                slot = shape->count++;
                shape->keys()[slot].isText = true;
                shape->keys()[slot].text = retained(key);
                indexSlot(shape, slot, query.hash, nullptr);
            }
            where[i] = slot;
        }
        releaseShape(last_);
        last_ = shape;
    }
    // The values lie behind the table, in its own block (the box too, for a value); inside a
    // bulk load that block, or the table alone, comes from the thread's chunk.
    const std::uint32_t slots = n > 0 ? last_->count : 0;
    const bool bulk = BulkAllocation::active();
    TablePtr table;
    if (slots > 0 && (!bulk || chunkBlockFits(slots))) {
        Value* values = nullptr;
        void* boxRoom = nullptr;
        if (bulk) {
            const ChunkBlockRequest request{slots, &values, box ? &boxRoom : nullptr};
            // Cleared on every way out, a throw included: nothing may find a request gone.
            struct Asking {
                explicit Asking(const ChunkBlockRequest& r) { chunkBlockRequest = &r; }
                ~Asking() { chunkBlockRequest = nullptr; }
            } asking{request};
            table = std::allocate_shared<Table>(ChunkBlockAllocator<Table>());
        } else {
            table = std::allocate_shared<Table>(
                BlockAllocator<Table>(slots, &values, box ? &boxRoom : nullptr));
        }
        table->values_ = values;
        if (box) *box = new (boxRoom) detail::TableBox();
        table->valueStore_ = ValueStore::Block;
    } else if (bulk) {
        table = std::allocate_shared<Table>(BulkAllocator<Table>());
        if (slots > 0) table->values_ = allocValues(slots, &table->valueStore_);
    } else {
        table = std::make_shared<Table>();
    }
    table->array_ = std::move(array_);
    array_.clear();
    if (n > 0) {
        table->shape_ = retained(last_);
        table->valuesCapacity_ = slots;
        Value* values = table->values_;
        if (same) {
            // Fresh nil slots, one for each value: the values are handed over as they are, and
            // their places here left as raw memory (nothing is left in them to release).
            for (std::uint32_t i = 0; i < n; ++i) {
                values[i].u_ = values_[i].u_;
                values[i].kind_ = values_[i].kind_;
            }
        } else {
            // Moved out: what stays behind is nil, which needs no release either.
            for (std::uint32_t i = 0; i < n; ++i) values[where[i]] = std::move(values_[i]);
        }
        table->live_ = slots;
        valueCount_ = 0;
        implied_ = 0;
        keys_.clear();
    }
    return table;
}

}  // namespace platform
