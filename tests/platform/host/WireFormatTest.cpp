/*
 * Checks the path a server message takes from bytes to values, and the digest helpers beside it.
 * encodeFrame puts a length in front of a body, FrameReader joins fed chunks and appends each
 * finished body to the caller's vector, and decodeServerMessage turns a body into an id, a flag
 * and a data table, or into no value plus an error text. Several tests run a local table of cases
 * and print the failing case. listMessage builds the larger bodies for the cost and cancellation
 * tests.
 */
#include <gtest/gtest.h>

#include "platform/host/MD5.h"
#include "platform/host/Sha256.h"
#include "platform/host/WireFormat.h"

namespace platform {
namespace {

TEST(FrameReader, SplitsFramesWhateverTheChunksAre) {
    // The empty body must still come out as a frame of its own, and 70000 is more than two length
    // bytes can hold (65535), so the upper header bytes are used too.
    const std::vector<std::string> bodies = {R"({"id":1})", "", std::string(70000, 'x'), "龙"};
    std::string stream;
    for (const auto& b : bodies) stream += encodeFrame(b);
    // Chunks of 1 and 3 bytes cut through the four-byte header itself, while a chunk of the whole
    // stream makes one feed deliver all four frames.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{4096}, stream.size()}) {
        FrameReader reader;
        std::vector<std::string> frames;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            ASSERT_TRUE(reader.feed(std::string_view(stream).substr(at, chunk), frames));
        }
        EXPECT_EQ(frames, bodies) << "chunk " << chunk;
        EXPECT_EQ(reader.buffered(), 0u);
    }
}

TEST(FrameReader, RefusesAnOversizedFrameFromItsHeaderAlone) {
    FrameReader reader(1024);
    std::vector<std::string> frames;
    std::string error;
    EXPECT_TRUE(reader.feed(encodeFrame(std::string(1024, 'a')), frames, &error));
    EXPECT_EQ(frames.size(), 1u);
    // 0x00000401 is 4 * 256 + 1 = 1025, one byte over the limit of 1024, and no body follows it.
    // The explicit length 4 is needed because the literal starts with zero bytes and would
    // otherwise become an empty string.
    EXPECT_FALSE(reader.feed(std::string("\x00\x00\x04\x01", 4), frames, &error));
    EXPECT_NE(error.find("1025"), std::string::npos) << error;
    EXPECT_TRUE(reader.failed());
    // A refusal is final for this reader: even a small, well-formed frame is turned away
    // afterwards and adds nothing to the vector.
    EXPECT_FALSE(reader.feed(encodeFrame("{}"), frames));
    EXPECT_EQ(frames.size(), 1u);
}

TEST(ServerMessage, DecodesOnlyTheMessageShape) {
    struct Case {
        const char* body;
        bool ok;
        // The expected id and flag are compared only when ok is true; the zeros in the refused
        // rows are fillers.
        std::int64_t id;
        std::int64_t flag;
    } cases[] = {
        {R"({"id":12,"flag":1,"data":{"a":1}})", true, 12, 1},
        {R"({"id":3,"flag":-1,"data":{"ret_msgId":2,"ret_msg":"x"}})", true, 3, -1},
        {R"({"id":4,"flag":0})", true, 4, 0},
        {R"({"id":4,"flag":2,"data":null})", true, 4, 2},
        {R"({"id":4,"flag":1,"data":[1,2]})", true, 4, 1},
        {R"({"flag":1,"data":{}})", false, 0, 0},
        {R"({"id":"4","flag":1})", false, 0, 0},
        {R"({"id":4,"flag":1.5})", false, 0, 0},
        {R"({"id":4,"flag":1,"data":"x"})", false, 0, 0},
        {"[]", false, 0, 0},
        {"", false, 0, 0},
        {"{\"id\":4,", false, 0, 0},
    };
    for (const auto& c : cases) {
        std::string error;
        auto message = decodeServerMessage(c.body, &error);
        EXPECT_EQ(message.has_value(), c.ok) << c.body;
        if (!message) {
            EXPECT_FALSE(error.empty()) << c.body;
            continue;
        }
        EXPECT_EQ(message->id, c.id) << c.body;
        EXPECT_EQ(message->flag, c.flag) << c.body;
        // Holds also for the accepted rows that leave data out or give null, so a caller can index
        // data without testing for it.
        EXPECT_TRUE(message->data.isTable()) << c.body;
    }
    auto round = decodeServerMessage(encodeServerMessage(7, 1, Value::record({{"k", "v"}})));
    ASSERT_TRUE(round);
    EXPECT_EQ(round->data["k"].asText(), "v");
}

// Cut down to 32 bits, 4294967297 would become 1 and 4294976302 would become 9006, so an
// out-of-range id would pass for another message. Ids run from 0 to 2147483647, flags from
// -2147483648 to 2147483647, and a fraction is accepted only when the value is whole, as in 1.0.
TEST(ServerMessage, IdsAndFlagsOutsideTheClientsIntegersAreRefused) {
    struct Case {
        const char* name;
        const char* id;
        const char* flag;
        bool ok;
    } cases[] = {
        {"LOGIN plus 2^32", "4294967297", "1", false},
        {"2^32", "4294967296e0", "1", false},
        {"9006 plus 2^32", "4294976302", "1", false},
        {"2^53", "9007199254740992", "1", false},
        {"a negative id", "-1", "1", false},
        {"an id of 2^31", "2147483648", "1", false},
        {"the last id", "2147483647", "1", true},
        {"id 0", "0", "1", true},
        {"a flag of 2^32 - 1", "2", "4294967295", false},
        {"a flag of 2^31", "2", "2147483648", false},
        {"a flag below -2^31", "2", "-2147483649", false},
        {"the lowest flag", "2", "-2147483648", true},
        {"flag -1", "2", "-1", true},
        {"a fractional id", "1.5", "1", false},
        {"a fractional flag", "1", "-0.5", false},
        {"a whole id written with a fraction", "1.0", "1", true},
    };
    for (const auto& c : cases) {
        // The numbers are pasted in as text so that spellings such as 4294967296e0 and 1.0 reach
        // the decoder unchanged.
        const std::string body =
            std::string(R"({"id":)") + c.id + R"(,"flag":)" + c.flag + R"(,"data":{}})";
        std::string error;
        auto message = decodeServerMessage(body, &error);
        EXPECT_EQ(message.has_value(), c.ok) << c.name;
        if (!message) {
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
}

// A message whose data is a list of `count` copies of `item`.
std::string listMessage(const std::string& item, std::size_t count) {
    std::string body = R"({"id":1,"flag":1,"data":[)";
    for (std::size_t i = 0; i < count; ++i) body += (i ? "," : "") + item;
    return body + "]}";
}

TEST(ServerMessage, AFrameMayCostABoundedMultipleOfItsSize) {
    // The limit weighs what the decoded values cost against the length of the body. 50000 empty
    // lists take about 150 KB of text yet are refused, while 2000 of them pass, since a small body
    // is allowed a fixed minimum.
    struct Case {
        const char* name;
        std::string body;
        bool ok;
    } cases[] = {
        {"numbers", listMessage("1", 50000), true},
        {"records", listMessage(R"({"type":1,"baseId":2,"count":3})", 5000), true},
        {"table rows", listMessage(R"({"id":4003,"name":"火龙","level":12,"rate":0.8})", 3000),
         true},
        {"pairs", listMessage("[1,2]", 5000), true},  // small enough for the floor
        {"empty lists", listMessage("[]", 50000), false},
        {"empty objects", listMessage("{}", 50000), false},
        {"empty lists, few", listMessage("[]", 2000), true},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(decodeServerMessage(c.body, &error).has_value(), c.ok) << c.name << ": " << error;
        if (!c.ok) {
            // Tells a refusal over cost from a plain syntax error, which would also give no value.
            EXPECT_NE(error.find("bytes"), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST(ServerMessage, ADecodeStopsWhenCancelled) {
    // Set before the call, so the decode meets the flag without a second thread or any timing.
    std::atomic<bool> cancel{true};
    std::string error;
    EXPECT_FALSE(decodeServerMessage(listMessage("1", 10000), &error, &cancel));
    EXPECT_NE(error.find("cancelled"), std::string::npos) << error;
    // The same body now decodes, which shows that the flag alone caused the refusal.
    cancel = false;
    EXPECT_TRUE(decodeServerMessage(listMessage("1", 10000), &error, &cancel));
}

TEST(Digests, AreLowerCaseHexadecimal) {
    struct Case {
        const char* text;
        const char* md5;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& c : cases) EXPECT_EQ(MD5::EncodeString(c.text), c.md5) << c.text;

    EXPECT_EQ(Sha256::of("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The digest must not depend on how the input is divided between calls to update.
    Sha256 streamed;
    streamed.update("a");
    streamed.update("bc");
    EXPECT_EQ(streamed.hexDigest(), Sha256::of("abc"));
}

}  // namespace
}  // namespace platform
