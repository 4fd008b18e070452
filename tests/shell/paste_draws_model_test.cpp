// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paste draws... on a long paste: its preview made off the window's thread, which the test holds
// until it has looked at what the window shows meanwhile, and a newer text giving up an older
// preview. Nothing here waits a set time: a held preview goes on when the test lets it.
#include "shell/paste_draws_model.h"

#include "files/history_scan.h"
#include "support/in_language.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kolomir {
namespace {

using namespace std::chrono_literals;

// Draws 1 and 2.
const std::string kTwoDraws = "1 3 11 25 29 38 40\n2 1 2 11 25 38 45\n";

/// A preview that holds on, once it has read its text, until the test opens its gate; it tells
/// which text it read and whether it was given up.
class HeldPreviews {
public:
    PastePreviewing Previewing() {
        PastePreviewing previewing;
        previewing.offThreadFrom = 0; // every text off the window's thread
        previewing.preview = [this](const HistoryIndex& history, std::string_view text,
                                    const std::atomic<bool>& stop) {
            std::shared_future<void> gate;
            std::size_t index = 0;
            {
                const std::lock_guard lock(mutex_);
                index = started_.size();
                started_.emplace_back(text);
                gate = gates_.at(index).get_future().share();
                changed_.notify_all();
            }
            gate.wait();
            {
                const std::lock_guard lock(mutex_);
                givenUp_[index] = stop.load();
                changed_.notify_all();
            }
            return PreviewPaste(history, text);
        };
        return previewing;
    }
    /// Lets the `index`th preview go on.
    void Open(std::size_t index) { gates_.at(index).set_value(); }
    /// Waits, as a guard against a hang only, until `count` previews have begun.
    bool Started(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 30s, [&] { return started_.size() >= count; });
    }
    /// Whether each preview, by the order they began, was given up when let go on; once
    /// `count` have been let go on, with a hang guard.
    std::map<std::size_t, bool> GivenUp(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 30s, [&] { return givenUp_.size() >= count; });
        return givenUp_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> started_;
    std::map<std::size_t, bool> givenUp_;
    std::array<std::promise<void>, 4> gates_;
};

/// What the front end does with the model's call: notes the thread it came on and wakes the
/// window's thread, here the test's.
class Waker {
public:
    std::function<void()> Wake() {
        return [this] {
            const std::lock_guard lock(mutex_);
            threads_.push_back(std::this_thread::get_id());
            changed_.notify_all();
        };
    }
    /// Waits, as a guard against a hang only, for the `count`th call.
    bool Woken(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 30s, [&] { return threads_.size() >= count; });
    }
    std::vector<std::thread::id> Threads() {
        const std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread::id> threads_;
};

TEST(PasteDrawsModelOffThread, ShowsTheRowsBeforeUntilThePreviewIsReadyAndHandedOver) {
    HeldPreviews held;
    Waker waker;
    PasteDrawsModel model(HistoryIndex(ScanHistory(kTwoDraws)), held.Previewing());
    model.CallWhenReady(waker.Wake());
    model.SetText("3 1 2 3 4 5 6\n4 7 8 9 10 11 12\n");
    ASSERT_TRUE(held.Started(1));
    // Meanwhile the rows are those of the text before, none of which may be ticked, and "Add"
    // acts on nothing.
    EXPECT_FALSE(model.Current());
    EXPECT_EQ(model.RowCount(), 0u);
    EXPECT_FALSE(model.CanConfirm());
    EXPECT_EQ(model.Summary(), "Reading the pasted lines...");
    EXPECT_FALSE(model.TakePreview());

    held.Open(0);
    ASSERT_TRUE(waker.Woken(1));
    EXPECT_NE(waker.Threads()[0], std::this_thread::get_id());
    ASSERT_TRUE(model.TakePreview());
    EXPECT_TRUE(model.Current());
    ASSERT_EQ(model.RowCount(), 2u);
    EXPECT_TRUE(model.Choosable(1));
    EXPECT_TRUE(model.Chosen(1));
    EXPECT_TRUE(model.CanConfirm());
    EXPECT_EQ(model.Summary(),
              "New: 2; already in the history: 0; not added: 0. Ticked to add: 2.");
    EXPECT_FALSE(model.TakePreview()); // handed over once
}

// The player types on while a preview is made: the newer text gives up the older preview, whose
// result never shows, and the rows come from the text as it stands.
TEST(PasteDrawsModelOffThread, ANewerTextGivesUpThePreviewOfTheOlderOne) {
    HeldPreviews held;
    Waker waker;
    PasteDrawsModel model(HistoryIndex(ScanHistory(kTwoDraws)), held.Previewing());
    model.CallWhenReady(waker.Wake());
    model.SetText("3 1 2 3 4 5 6\n");
    ASSERT_TRUE(held.Started(1));
    model.SetText("3 1 2 3 4 5 6\n4 7 8 9 10 11 12\n5 1 2 3 4 5 7\n");
    ASSERT_TRUE(held.Started(2));

    held.Open(0); // the older one ends first, and is not what the window gets
    EXPECT_FALSE(model.TakePreview());
    EXPECT_FALSE(model.Current());
    held.Open(1);
    ASSERT_TRUE(waker.Woken(1));
    ASSERT_TRUE(model.TakePreview());
    EXPECT_EQ(model.RowCount(), 3u);
    EXPECT_EQ(waker.Threads().size(), 1u) << "the preview given up woke the window";

    // A short text previewed at once gives up a long one too.
    PastePreviewing shortAtOnce = held.Previewing();
    shortAtOnce.offThreadFrom = 20;
    PasteDrawsModel mixed(HistoryIndex(ScanHistory(kTwoDraws)), shortAtOnce);
    mixed.SetText("3 1 2 3 4 5 6\n4 7 8 9 10 11 12\n");
    ASSERT_TRUE(held.Started(3));
    held.Open(3); // the short text's own preview, made on this thread
    mixed.SetText("3 1 2 3 4 5 6\n");
    EXPECT_TRUE(mixed.Current());
    EXPECT_EQ(mixed.RowCount(), 1u);
    held.Open(2);
    EXPECT_FALSE(mixed.TakePreview());
    EXPECT_EQ(mixed.RowCount(), 1u);
    EXPECT_EQ(held.GivenUp(4),
              (std::map<std::size_t, bool>{{0, true}, {1, false}, {2, true}, {3, false}}));
}

} // namespace
} // namespace kolomir
