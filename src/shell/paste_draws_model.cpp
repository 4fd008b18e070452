// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paste draws...: its text previewed once per change, off the window's thread for a long one, and
// everything the window asks for per row or per tick in time that does not grow with the rows.
#include "shell/paste_draws_model.h"

#include "files/add_draws.h"
#include "shell/draw_dialogs.h"
#include "shell/job_signal.h"
#include "shell/messages.h"
#include "text/texts.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace kolomir {

namespace {

std::string Sentences(const std::vector<DrawsMessage>& messages) {
    std::string text;
    for (const DrawsMessage& message : messages)
        text.append(text.empty() ? "" : " ").append(DrawsText(message));
    return text;
}

std::string NumbersText(const DrawRow& numbers) {
    std::string text;
    for (const std::int32_t number : numbers)
        text.append(text.empty() ? "" : " ").append(std::to_string(number));
    return text;
}

} // namespace

// The counts and ticks of a new preview, worked out beside it: a million rows are gone through
// where they were made, not on the window's thread.
PasteDrawsModel::Rows PasteDrawsModel::Prepare(PastePreview preview) {
    Rows rows;
    rows.chosen.assign(preview.rows.size(), 0);
    rows.ticked.assign(std::size_t(kMaxDraws) + 1, 0);
    for (std::size_t i = 0; i < preview.rows.size(); ++i) {
        const PasteRow& row = preview.rows[i];
        rows.present +=
            row.status == PasteStatus::Present || row.status == PasteStatus::RepeatedInPaste;
        rows.notAdded += row.status == PasteStatus::Refused ||
                         row.status == PasteStatus::Conflict ||
                         row.status == PasteStatus::ConflictInPaste;
        // A New row is the only one of its draw number.
        if (row.status == PasteStatus::New && !preview.blocked) {
            rows.chosen[i] = 1;
            rows.ticked[std::size_t(row.draw.draw)] = 1;
            ++rows.chosenCount;
        }
    }
    rows.preview = std::move(preview);
    return rows;
}

struct PasteDrawsModel::Job {
    std::shared_ptr<const HistoryIndex> history;
    PastedText source;
    PastePreviewing previewing;
    std::atomic<bool> stopped{false};
    JobSignal signal;
    std::shared_ptr<const std::string> text;
    Rows rows;
    std::thread thread;

    void Run() {
        try {
            text = std::make_shared<const std::string>(source.utf8());
            // The widget's copy goes as soon as it is read, not when the window takes the rows.
            source = {};
            rows = Prepare(previewing.preview(*history, *text, stopped));
        } catch (...) {
            rows = Rows{};
            rows.failure = ErrorText(std::current_exception());
        }
        signal.Release();
    }
};

PasteDrawsModel::PasteDrawsModel(HistoryIndex history, PastePreviewing previewing)
    : history_(std::make_shared<const HistoryIndex>(std::move(history))),
      previewing_(std::move(previewing)), held_(std::size_t(kMaxDraws) + 1, 0),
      text_(std::make_shared<const std::string>()), rows_(Prepare(PreviewPaste(*history_, ""))) {
    for (const HistoryIndex::Entry& entry : history_->Entries())
        if (entry.draw >= 1 && entry.draw <= kMaxDraws)
            held_[std::size_t(entry.draw)] = 1;
}

PasteDrawsModel::~PasteDrawsModel() {
    GiveUpJob();
    for (const std::shared_ptr<Job>& job : given_)
        job->thread.join();
}

void PasteDrawsModel::GiveUpJob() {
    // Threads that have ended are joined here, so that a player who types on does not gather
    // them; one given up ends at the next few thousand lines it reads.
    std::erase_if(given_, [](const std::shared_ptr<Job>& job) {
        if (!job->signal.Released())
            return false;
        job->thread.join();
        return true;
    });
    if (!job_)
        return;
    job_->stopped = true;
    job_->signal.ForgetWake();
    given_.push_back(std::move(job_));
}

void PasteDrawsModel::SetText(std::string text) {
    const std::size_t length = text.size();
    auto made = std::make_shared<std::string>(std::move(text));
    SetText(PastedText{length, [made] { return std::move(*made); }});
}

void PasteDrawsModel::SetText(PastedText text) {
    GiveUpJob();
    if (text.length < previewing_.offThreadFrom) {
        text_ = std::make_shared<const std::string>(text.utf8());
        const std::atomic<bool> never{false};
        rows_ = Prepare(previewing_.preview(*history_, *text_, never));
        return;
    }
    job_ = std::make_shared<Job>();
    job_->history = history_;
    job_->source = std::move(text);
    job_->previewing = previewing_;
    if (wake_)
        job_->signal.CallOnRelease(wake_);
    job_->thread = std::thread([job = job_.get()] { job->Run(); });
}

void PasteDrawsModel::CallWhenReady(std::function<void()> wake) {
    wake_ = std::move(wake);
    if (!job_)
        return;
    job_->signal.ForgetWake();
    if (wake_ && !job_->signal.CallOnRelease(wake_))
        wake_(); // ready already
}

bool PasteDrawsModel::TakePreview() {
    if (!job_ || !job_->signal.Released())
        return false;
    job_->thread.join();
    if (job_->text)
        text_ = std::move(job_->text);
    rows_ = std::move(job_->rows);
    job_.reset();
    return true;
}

PasteRowCells PasteDrawsModel::Cells(std::size_t row) const {
    const PasteRow& pasted = rows_.preview.rows.at(row);
    PasteRowCells cells;
    cells.line = std::to_string(pasted.line);
    // A refused line may have a draw number read before what went wrong: it is no draw.
    const bool understood =
        pasted.status != PasteStatus::Refused && pasted.status != PasteStatus::Ignored;
    if (understood) {
        cells.draw = std::to_string(pasted.draw.draw);
        cells.numbers = NumbersText(pasted.draw.numbers);
    }
    cells.result = std::string(Tr(PasteStatusText(pasted.status)));
    const std::string why = Sentences(PasteMessages(pasted));
    if (!why.empty())
        cells.result.append(". ").append(why);
    return cells;
}

bool PasteDrawsModel::HasTickBox(std::size_t row) const {
    return !rows_.preview.blocked && rows_.preview.rows.at(row).status == PasteStatus::New;
}

void PasteDrawsModel::Choose(std::size_t row, bool chosen) {
    if (!Choosable(row) || Chosen(row) == chosen)
        return;
    rows_.chosen[row] = chosen ? 1 : 0;
    rows_.ticked[std::size_t(rows_.preview.rows[row].draw.draw)] = chosen ? 1 : 0;
    rows_.chosenCount += chosen ? 1 : std::size_t(-1);
}

std::vector<NewDraw> PasteDrawsModel::ToAdd() const {
    std::vector<NewDraw> draws;
    for (std::size_t row = 0; row < rows_.chosen.size(); ++row)
        if (rows_.chosen[row] != 0)
            draws.push_back(rows_.preview.rows[row].draw);
    std::sort(draws.begin(), draws.end(),
              [](const NewDraw& a, const NewDraw& b) { return a.draw < b.draw; });
    return draws;
}

bool PasteDrawsModel::CanConfirm() const {
    return Current() && !rows_.preview.blocked && rows_.chosenCount > 0;
}

std::string PasteDrawsModel::Summary() const {
    if (!Current())
        return std::string(Tr(TextId::PasteReading));
    if (!rows_.failure.empty())
        return rows_.failure;
    std::string text =
        Tr(TextId::PasteSummary, {std::to_string(rows_.preview.toAdd.size()),
                                  std::to_string(rows_.present), std::to_string(rows_.notAdded)});
    text.append(" ").append(Tr(TextId::PasteChosen, {std::to_string(rows_.chosenCount)}));
    if (rows_.preview.blocked) {
        text.append("\n").append(
            Tr(TextId::HistoryNotChanged, {DrawsText(*rows_.preview.blocked)}));
        return text;
    }
    // The gaps the ticked draws leave, which an unticked one may open; the first ones only: the
    // line has room for few, and the first is the one to mend first.
    std::int32_t highest = history_->Highest();
    for (std::int32_t draw = kMaxDraws; draw > highest; --draw)
        if (rows_.ticked[std::size_t(draw)] != 0)
            highest = draw;
    std::vector<DrawRange> gaps;
    for (std::int32_t draw = 1; draw <= highest && gaps.size() < 2; ++draw) {
        if (held_[std::size_t(draw)] != 0 || rows_.ticked[std::size_t(draw)] != 0)
            continue;
        std::int32_t last = draw;
        while (last < highest && held_[std::size_t(last + 1)] == 0 &&
               rows_.ticked[std::size_t(last + 1)] == 0)
            ++last;
        gaps.push_back({draw, last});
        draw = last;
    }
    for (const DrawRange& gap : gaps)
        text.append("\n").append(
            DrawsText({.id = DrawsMessageId::CheckGap, .draw = gap.first, .other = gap.last}));
    return text;
}

} // namespace kolomir
