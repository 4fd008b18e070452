// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What Paste draws... shows of the pasted text, whatever toolkit draws it. A short text is
// previewed at once as the player types; a long one off the window's thread, the window going on
// meanwhile with the rows of the text before, and each newer text giving up the preview of the
// one before. The front end forwards the text and the ticks, draws RowCount() rows by asking for
// each one in view, and redraws when the model says that a preview came.

#include "files/new_draw.h"
#include "files/paste_draws.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// From how many bytes of pasted text Paste draws... previews it off the window's thread: a
/// shorter one, some 6,000 lines, takes a few milliseconds, not worth a moment of "Reading".
inline constexpr std::size_t kPasteOffThreadFrom = std::size_t(256) << 10;

/// How Paste draws... previews its text: PreviewPaste, and from which length off the window's
/// thread. Tests hold the preview to see what the window does meanwhile.
struct PastePreviewing {
    std::size_t offThreadFrom = kPasteOffThreadFrom;
    std::function<PastePreview(const HistoryIndex&, std::string_view text,
                               const std::atomic<bool>& stop)>
        preview = [](const HistoryIndex& history, std::string_view text,
                     const std::atomic<bool>& stop) { return PreviewPaste(history, text, &stop); };
};

/// The pasted text as a front end's widget holds it: `utf8` makes the UTF-8 text of it, called
/// on the preview's own thread for a long text, so that a million lines cost the window's thread
/// only the copy of what the widget holds.
struct PastedText {
    std::size_t length = 0; ///< about as many bytes as it makes: whether it is a long text
    std::function<std::string()> utf8;
};

/// One row of the preview of Paste draws..., as its columns show it.
struct PasteRowCells {
    std::string line;    ///< the line's number in the pasted text
    std::string draw;    ///< the draw number read; empty when none was
    std::string numbers; ///< the six numbers read, in the order given; empty when none were
    std::string result;  ///< what becomes of it, and why
};

/// The pasted text of Paste draws... against the history, and the rows the player ticks.
class PasteDrawsModel {
public:
    explicit PasteDrawsModel(HistoryIndex history, PastePreviewing previewing = {});
    /// Gives up a preview still being made, and waits for its thread to end.
    ~PasteDrawsModel();
    PasteDrawsModel(const PasteDrawsModel&) = delete;
    PasteDrawsModel& operator=(const PasteDrawsModel&) = delete;

    /// The text whose rows are shown.
    const std::string& Text() const { return *text_; }
    /// Takes the text as pasted or typed now. A short one is previewed at once; a long one off
    /// the window's thread, for TakePreview to put in place, while the rows stay those of the
    /// text before. A new preview ticks every new draw.
    void SetText(PastedText text);
    /// SetText of a text in UTF-8 already.
    void SetText(std::string text);
    /// Has `wake` called, on the preview's own thread, once a preview made off the window's
    /// thread is ready: the front end asks its window's thread to call TakePreview. Null forgets
    /// it, before what it wakes goes away.
    void CallWhenReady(std::function<void()> wake);
    /// On the window's thread: puts the preview made off it in place, if it is of the text as it
    /// stands and ready; gives whether it did, and so whether the rows and summary are new.
    bool TakePreview();
    /// Whether the rows are those of the text as it stands; false while its preview is made.
    bool Current() const { return job_ == nullptr; }

    std::size_t RowCount() const { return rows_.preview.rows.size(); }
    PasteRowCells Cells(std::size_t row) const;
    /// Whether the row shows a tick box: a new draw, in a history that can take draws.
    bool HasTickBox(std::size_t row) const;
    /// Whether the player may tick or untick the row now: it has a tick box, and the rows are
    /// those of the text as it stands.
    bool Choosable(std::size_t row) const { return Current() && HasTickBox(row); }
    bool Chosen(std::size_t row) const { return rows_.chosen.at(row) != 0; }
    /// Ticks or unticks a new draw's row; other rows stay unticked.
    void Choose(std::size_t row, bool chosen);

    /// The ticked draws, by draw number.
    std::vector<NewDraw> ToAdd() const;
    /// Counts of what the rows come to, what is ticked, and the draws that would be missing;
    /// while a preview is made, that it is.
    std::string Summary() const;
    /// Whether "Add" is enabled: the rows current, a draw ticked and a history that can take
    /// draws.
    bool CanConfirm() const;

private:
    /// A preview and what the model keeps of it, made where the preview is made.
    struct Rows {
        PastePreview preview;
        std::vector<std::uint8_t> chosen; // by row: 1 where ticked
        std::vector<std::uint8_t> ticked; // by draw number: 1 where a ticked row adds it
        std::size_t present = 0;          // rows held already, in the history or the paste
        std::size_t notAdded = 0;         // rows refused or in conflict
        std::size_t chosenCount = 0;
        std::string failure; // why there is no preview: a failed one
    };
    struct Job;
    static Rows Prepare(PastePreview preview);
    void GiveUpJob();

    std::shared_ptr<const HistoryIndex> history_;
    PastePreviewing previewing_;
    std::vector<std::uint8_t> held_; // by draw number: 1 where the history holds it
    std::shared_ptr<const std::string> text_;
    Rows rows_;
    std::shared_ptr<Job> job_;                // the preview being made of text_
    std::vector<std::shared_ptr<Job>> given_; // those given up, until their threads end
    std::function<void()> wake_;
};

} // namespace kolomir
