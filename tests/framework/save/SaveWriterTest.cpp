/*
 * Checks that a background writer keeps only the newest waiting save and reports how the latest
 * write went. Submit hands over bytes, Wait blocks until the work is done, and TakeOutcome then
 * yields the result once. The writer passes the bytes to a function given by the test, which uses
 * it to hold up or fail a write.
 */
#include "framework/save/SaveWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace driftline {
namespace {

Bytes Text(std::string_view text) {
    const std::span<const uint8_t> bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

TEST(SaveWriterTest, ASaveWaitingBehindTheOneBeingWrittenGivesWayToANewerOne) {
    // Two promises fix the order: started tells the test that "first" is being written, and
    // released holds it there until both others are submitted. Otherwise "second" might be written
    // before "third" arrives.
    std::promise<void> started, released;
    std::shared_future<void> release = released.get_future().share();
    std::vector<std::string> written;
    SaveWriter writer([&](std::span<const uint8_t> bytes) {
        // Only the first write may enter here, as setting a promise twice throws.
        if (written.empty()) {
            started.set_value();
            release.wait();
        }
        written.emplace_back(AsText(bytes));
    });
    writer.Submit(Text("first"));
    started.get_future().wait();
    writer.Submit(Text("second"));
    writer.Submit(Text("third"));
    released.set_value();
    writer.Wait();
    EXPECT_EQ(written, (std::vector<std::string>{"first", "third"}));
    ASSERT_TRUE(writer.TakeOutcome().value().written);
    // The outcome was taken by the line above, so nothing is left.
    EXPECT_FALSE(writer.TakeOutcome());
}

TEST(SaveWriterTest, TellsWhyTheLatestWriteFailed) {
    bool full = true;
    SaveWriter writer([&](std::span<const uint8_t>) {
        if (full) throw std::runtime_error("the disk is full");
    });
    writer.Submit(Text("save"));
    writer.Wait();
    const SaveWriter::Outcome failed = writer.TakeOutcome().value();
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(failed.failure, "the disk is full");

    // Changed after Wait, when no write is running that could read it at the same time.
    full = false;
    writer.Submit(Text("save"));
    writer.Wait();
    EXPECT_TRUE(writer.TakeOutcome().value().written);
}

}  // namespace
}  // namespace driftline
