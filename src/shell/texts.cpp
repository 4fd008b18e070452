// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/texts.h"

#include "platform/user_language.h"

#include <atomic>

namespace kolomir {

namespace {

// One row of the catalogue: a text in both languages under its id. A string may carry two kinds of
// mark that are not meant for the reader: {1} to {9}, which Fill replaces with values, and '|',
// which parts the forms of a counted word and which Plural cuts at. The views point at string
// literals, so a view that Tr or Plural hands out stays valid to the end of the program, also
// after the language is switched.
struct Entry {
    // Read by InOrder alone, while compiling. Tr finds a row by its position and never compares
    // this id, so the position is what decides which text is shown.
    TextId id;
    // A counted text holds two forms here, one and then many, as in "byte|bytes". This is also
    // what Tr gives for a language other than Russian.
    std::string_view english;
    // A counted text holds three forms here, in the order one, a few, many. All three have to be
    // written even where two are alike, as in "байт|байта|байт": with the third left out, Plural
    // would stop at the second and give "байта" for 5. Placeholders are matched by number, not by
    // order, so a translation may place {2} before {1}.
    std::string_view russian;
};

// In the order of TextId, which the static_assert below holds it to.
constexpr Entry kCatalogue[] = {
    {TextId::HistoryNotChanged, "The history was not changed: {1}", "История не изменена: {1}"},
    {TextId::HistoryWhyChanged, "the file changed on disk since it was read",
     "файл изменился на диске после того, как был прочитан"},
    {TextId::HistoryDoReadAgain, "Add the draws again, to the file as it is now.",
     "Добавьте тиражи снова, уже в нынешний файл."},
    {TextId::HistoryDoClearReadOnly, "Clear its read-only mark and add the draws again.",
     "Снимите отметку «только для чтения» и добавьте тиражи снова."},
    {TextId::HistoryDoCloseOther, "Close it there and add the draws again.",
     "Закройте его там и добавьте тиражи снова."},
    {TextId::HistoryDoNameFile, "Name the history file itself.", "Укажите сам файл истории."},
    {TextId::HistoryDoAgain, "The file is as it was; add the draws again.",
     "Файл остался прежним; добавьте тиражи снова."},
    {TextId::HistoryNotRestored,
     "The history was not changed, and {1} could not be put back as it was yet.\nKolomir puts "
     "it back the next time it reads the file; until then its old content is kept in the file "
     "below.",
     "История не изменена, и файл {1} пока не удалось вернуть в прежний вид.\nKolomir вернёт "
     "его, когда в следующий раз прочтёт файл; до тех пор прежнее содержимое хранится в файле "
     "ниже."},
    {TextId::HistoryOwnerChanged,
     "The draws were added, but the history now belongs to you: its owner or group could not "
     "be kept.",
     "Тиражи добавлены, но история теперь принадлежит вам: прежнего владельца или группу "
     "сохранить не удалось."},
    {TextId::HistoryDoWaitOther, "Add the draws again once it is done.",
     "Добавьте тиражи снова, когда она закончит."},
    {TextId::HistoryDoOwnCopy,
     "They would keep the old history: copy the file, delete it, give the copy its name, and "
     "add the draws again.",
     "Под ними осталась бы старая история: скопируйте файл, удалите его, дайте копии его имя и "
     "добавьте тиражи снова."},
    {TextId::DrawAdded, "Added: {1}", "Добавлено: {1}"},
    {TextId::BackupKept, "The old file is kept as {1}.", "Прежний файл сохранён как {1}."},
    {TextId::NotAddedAskYes, "Not added: give --yes to add it all the same.",
     "Не добавлено: чтобы всё же добавить, укажите --yes."},
    {TextId::PasteNotWritten, "Nothing written: give --yes to add the new draws.",
     "Ничего не записано: чтобы добавить новые тиражи, укажите --yes."},
    {TextId::PasteSummary, "New: {1}; already in the history: {2}; not added: {3}.",
     "Новых: {1}; уже в истории: {2}; не добавлено: {3}."},
    {TextId::PasteNew, "new", "новый"},
    {TextId::PastePresent, "already in the history: skipped", "уже в истории: пропущен"},
    {TextId::PasteConflict, "in the history with other numbers: not added",
     "в истории с другими числами: не добавлен"},
    {TextId::PasteRefused, "not understood: not added", "не понят: не добавлен"},
    {TextId::PasteRepeated, "given before: skipped", "уже указан выше: пропущен"},
    {TextId::PasteConflictInPaste, "given with other numbers too: not added",
     "указан и с другими числами: не добавлен"},
    {TextId::PastePassedOver, "passed over", "пропущена"},
    {TextId::CheckAllWell, "{1}: {2} draws, nothing wrong found.",
     "{1}: тиражей {2}, ошибок не найдено."},
    {TextId::CheckProblems, "{1}: {2} draws, problems found: {3}.",
     "{1}: тиражей {2}, найдено проблем: {3}."},
    {TextId::ImportFolder, "this is a folder, not a file of results lines",
     "это папка, а не файл со строками результатов"},
    {TextId::ImportNotAFile,
     "this is a device, a pipe or a socket, not a file: to read it, give - and pass it on "
     "standard input",
     "это устройство, канал или сокет, а не файл: чтобы прочитать его, укажите - и подайте его "
     "на стандартный ввод"},
    {TextId::ImportChanged,
     "the file changed while it was read: nothing was added. Import it "
     "again.",
     "файл изменился, пока его читали: ничего не добавлено. Импортируйте его снова."},
    {TextId::DrawsMenu, "Draws", "Тиражи"},
    {TextId::AddDrawItem, "Add draw...", "Добавить тираж..."},
    {TextId::PasteDrawsItem, "Paste draws...", "Вставить тиражи..."},
    {TextId::AddDrawTitle, "Add draw", "Добавить тираж"},
    {TextId::DrawNumberLabel, "Draw number:", "Номер тиража:"},
    {TextId::NumbersLabel, "Numbers drawn:", "Выпавшие числа:"},
    {TextId::AddDrawHint, "Type the six numbers drawn: six different numbers from 1 to 45.",
     "Введите шесть выпавших чисел: шесть разных чисел от 1 до 45."},
    {TextId::NotANumber, "\"{1}\" is not a number", "«{1}» — не число"},
    {TextId::AddDrawReady, "To be added: {1}", "Будет добавлено: {1}"},
    {TextId::AddAllTheSame, "Add it all the same?", "Всё же добавить?"},
    {TextId::PasteDrawsTitle, "Paste draws", "Вставить тиражи"},
    {TextId::PasteHint,
     "Paste lines copied from a results page or a spreadsheet: the draw number, the date and "
     "the six numbers. Tick the draws to add.",
     "Вставьте строки, скопированные со страницы результатов или из таблицы: номер тиража, дату "
     "и шесть чисел. Отметьте тиражи, которые нужно добавить."},
    {TextId::ColumnPasteLine, "Line", "Строка"},
    {TextId::ColumnPasteDraw, "Draw", "Тираж"},
    {TextId::ColumnPasteNumbers, "Numbers", "Числа"},
    {TextId::ColumnPasteResult, "Result", "Итог"},
    {TextId::PasteChosen, "Ticked to add: {1}.", "Отмечено для добавления: {1}."},
    {TextId::AddButton, "Add", "Добавить"},
    {TextId::CancelButton, "Cancel", "Отмена"},
    {TextId::HistoryCreateAsk,
     "Or Kolomir can make an empty history there now, for you to fill with Draws > \"Add "
     "draw...\" and \"Paste draws...\". Make it?",
     "Или Kolomir может создать там пустую историю, чтобы вы заполнили её через Тиражи > "
     "«Добавить тираж...» и «Вставить тиражи...». Создать её?"},
    {TextId::PasteReading, "Reading the pasted lines...", "Чтение вставленных строк..."},
    {TextId::SaveReportItem, "Save report...", "Сохранить отчёт..."},
    {TextId::SaveReportTitle, "Save report", "Сохранить отчёт"},
    {TextId::TextFiles, "Text (*.txt)", "Текст (*.txt)"},
    {TextId::AllFiles, "All files", "Все файлы"},
    {TextId::Stop, "Stop", "Остановить"},
    {TextId::ReadingBets, "Reading the bet list...", "Чтение списка ставок..."},
    {TextId::CheckingBets, "Checking the bets against every draw...",
     "Проверка ставок по всем тиражам..."},
    {TextId::SavingReport, "Saving the report...", "Сохранение отчёта..."},
    {TextId::OutOfMemory, "Out of memory", "Не хватает памяти"},
    {TextId::Bytes, "byte|bytes", "байт|байта|байт"},
    {TextId::CopyRefused,
     "The selection holds {1} {2}, more than the clipboard can take ({3}), so nothing was "
     "copied.\n\nSave the whole report to a file instead?",
     "Выделено {1} {2}, больше, чем вмещает буфер обмена ({3}), поэтому ничего не "
     "скопировано.\n\nСохранить весь отчёт в файл?"},
    {TextId::CopyRefusedTable,
     "The selection holds {1} {2}, more than the clipboard can take ({3}), so nothing was "
     "copied.\n\nExport the whole table to a file instead?",
     "Выделено {1} {2}, больше, чем вмещает буфер обмена ({3}), поэтому ничего не "
     "скопировано.\n\nЭкспортировать всю таблицу в файл?"},
    {TextId::ReportNotSaved, "The report was not saved: {1}", "Отчёт не сохранён: {1}"},
    {TextId::AtLine, "{1}, line {2}", "{1}, строка {2}"},
    {TextId::LineTooLong, "Line longer than {1} GiB; this is not a text file",
     "Строка длиннее {1} ГиБ: это не текстовый файл"},
    {TextId::NotAFile, "Not a file but a pipe, a device or a socket",
     "Это не файл, а канал, устройство или сокет"},
    {TextId::ListKept, "The bet list read before stays as it was.",
     "Прочитанный ранее список ставок остаётся прежним."},
    {TextId::NoListLoaded, "No bet list is loaded.", "Список ставок не загружен."},
    {TextId::ListEmpty, "\"{1}\" is empty: the list holds no bet.",
     "Файл «{1}» пуст: в списке нет ни одной ставки."},
    {TextId::ListWithoutBets,
     "\"{1}\" holds no bet: none of its lines ({2} in all) was read as one. A bet is a line of "
     "6 to 19 numbers.",
     "В файле «{1}» нет ни одной ставки: ни одна из его строк (всего их {2}) не прочитана как "
     "ставка. Ставка — это строка из 6–19 чисел."},
    {TextId::ListNotText,
     "\"{1}\" does not look like a text file: it holds NUL or other control bytes. Lines read "
     "as bets: {2}.",
     "Файл «{1}» не похож на текстовый: в нём есть нулевые или другие управляющие байты. "
     "Строк, прочитанных как ставки: {2}."},
    {TextId::LinesSkipped,
     "{1} line of \"{2}\" could not be stored and was skipped:|{1} lines of \"{2}\" could not "
     "be stored and were skipped:",
     "{1} строку файла «{2}» не удалось сохранить, она пропущена:|{1} строки файла «{2}» не "
     "удалось сохранить, они пропущены:|{1} строк файла «{2}» не удалось сохранить, они "
     "пропущены:"},
    {TextId::DrawNumberOutOfRange, "the draw number is outside 1..{1}", "номер тиража вне 1..{1}"},
    {TextId::DrawTableFull, "the history already holds the most draws it can, {1}",
     "в истории уже столько тиражей, сколько она вмещает, {1}"},
    {TextId::BetTableFull, "the list already holds the most bets it can, {1}",
     "в списке уже столько ставок, сколько он вмещает, {1}"},
    {TextId::SizeBelowFive, "no number other than 0 from the fifth number on",
     "начиная с пятого числа, нет ни одного, кроме 0"},
    {TextId::SkippedLine, "line {1}", "строка {1}"},
    {TextId::SkippedLines, "lines {1}", "строки {1}"},
    {TextId::AndMore, "{1} and {2} more", "{1} и ещё {2}"},
    {TextId::HistoryIs, "This is the draw history, which Kolomir reads when it starts.",
     "Это история тиражей: Kolomir читает её при запуске."},
    {TextId::HistoryPutThere,
     "Put your copy of the history there and start Kolomir again. It holds one draw a line: the "
     "draw number, then the six numbers drawn, as in \"1 45 30 23 11 33 24\".",
     "Положите туда свой файл истории и запустите Kolomir снова. В нём по тиражу в строке: номер "
     "тиража, затем шесть выпавших чисел, например «1 45 30 23 11 33 24»."},
    {TextId::AboutMakers, "The Kolomir authors", "Авторы Kolomir"},
    {TextId::AboutFreeProgram, "Free software", "Свободная программа"},
    {TextId::AboutChat, "Chat: #kolomir", "Чат: #kolomir"},
    {TextId::AboutForum, "On the forum: kolomir", "На форуме: kolomir"},
    // A save's messages go in an error box with the file on a line of its own: each stays
    // short enough to be shown whole.
    {TextId::SaveWhyNoFolder, "the folder does not exist", "такой папки нет"},
    {TextId::SaveWhyDenied, "access to the file or its folder is denied",
     "нет доступа к файлу или его папке"},
    {TextId::SaveWhyTooManyFiles, "too many files are open", "открыто слишком много файлов"},
    {TextId::SaveWhyFolder, "this is a folder", "это папка"},
    {TextId::SaveWhyLinkToFolder, "the link leads to a folder", "ссылка ведёт к папке"},
    {TextId::SaveWhyNotAFile, "this is a device, a pipe or a socket, not a file",
     "это устройство, канал или сокет, а не файл"},
    {TextId::SaveWhyLinkToNotAFile, "the link leads to a device, a pipe or a socket",
     "ссылка ведёт к устройству, каналу или сокету"},
    {TextId::SaveWhyReadOnly, "the file is read-only", "файл только для чтения"},
    {TextId::SaveWhyChanged, "the file changed on disk while it was being saved",
     "файл изменился на диске во время сохранения"},
    {TextId::SaveWhyDiskFull, "the disk is full", "диск заполнен"},
    {TextId::SaveWhyLocked, "another program has the file open", "файл открыт в другой программе"},
    {TextId::SaveWhyHardLinks, "the file has other names (hard links)",
     "у файла есть другие имена (жёсткие ссылки)"},
    {TextId::SaveWhyStopped, "stopped", "сохранение остановлено"},
    {TextId::SaveWhyBusy, "another Kolomir program is writing the file",
     "файл записывает другая программа Kolomir"},
    {TextId::SaveWhyInterrupted,
     "an earlier write of the file was cut short and could not be undone",
     "прежняя запись файла была прервана, и отменить её не удалось"},
    {TextId::SaveWhyBackupInTheWay, "{1}, where the old file is kept, is a folder or not a file",
     "{1}, где хранится прежний файл, — папка или не файл"},
    {TextId::SaveWhyBackupRefused,
     "its folder does not let Kolomir make files, so the old file cannot be kept as {1}",
     "его папка не позволяет Kolomir создавать файлы, и прежний файл нельзя сохранить как {1}"},
    {TextId::SaveDoChooseFolder, "Choose a folder that exists.", "Выберите существующую папку."},
    {TextId::SaveDoOwnFolder, "Save it in a folder of your own.", "Сохраните его в свою папку."},
    {TextId::SaveDoClosePrograms, "Close some programs and save again.",
     "Закройте часть программ и сохраните снова."},
    {TextId::SaveDoAnotherName, "Choose another name.", "Выберите другое имя."},
    {TextId::SaveDoClearReadOnly, "Clear its read-only mark, or choose another name.",
     "Снимите отметку «только для чтения» или выберите другое имя."},
    {TextId::SaveDoAgain, "Save again.", "Сохраните снова."},
    {TextId::SaveDoFreeSpace, "The old file stays until the new one is whole: free room for both.",
     "Прежний файл хранится до конца записи: освободите место для обоих."},
    {TextId::SaveDoFreeMore, "Free {1} more: the old file stays until the new one is whole.",
     "Освободите ещё {1}: прежний файл хранится до конца записи."},
    {TextId::SaveDoCloseOther, "Close it there and save again.",
     "Закройте его там и сохраните снова."},
    {TextId::SaveDoElsewhere, "Save again, or to another folder or disk.",
     "Сохраните снова или в другую папку либо на другой диск."},
    {TextId::SaveDoAvoidLinks, "They would keep the old report; choose another name.",
     "Под ними остался бы старый отчёт: выберите другое имя."},
    {TextId::SaveDoWaitOther, "Save again once it is done.",
     "Сохраните снова, когда она закончит."},
    {TextId::SaveDoUndoInterrupted,
     "Its old content is kept in the file below: open the file as the user who was writing it.",
     "Его прежнее содержимое хранится в файле ниже: откройте файл от имени пользователя, который "
     "его записывал."},
    {TextId::SaveDoMoveBackup, "Rename or move {1}.", "Переименуйте или переместите {1}."},
    {TextId::SaveDoAllowBackup,
     "Let files be made in the folder, or keep the file in a folder of your own.",
     "Разрешите создавать файлы в этой папке или храните файл в своей папке."},
    {TextId::SaveAsItWas, "The file is as it was.", "Файл остался прежним."},
    {TextId::SaveNotRestored,
     "The report was not saved, and {1} could not be put back as it was yet.\nKolomir puts it "
     "back the next time it writes the file; until then its old content is kept in the file "
     "below.",
     "Отчёт не сохранён, и файл {1} пока не удалось вернуть в прежний вид.\nKolomir вернёт "
     "его, когда в следующий раз запишет файл; до тех пор прежнее содержимое хранится в файле "
     "ниже."},
    {TextId::SaveReadOnlyQuestion,
     "The file is read-only:\n{1}\n\nReplace it with the report anyway? It stays read-only.",
     "Файл только для чтения:\n{1}\n\nВсё равно заменить его отчётом? Он останется только "
     "для чтения."},
    {TextId::SaveOwnerChanged,
     "The report was saved, but the file now belongs to you: its owner or group could not be "
     "kept.",
     "Отчёт сохранён, но файл теперь принадлежит вам: прежнего владельца или группу сохранить "
     "не удалось."},
    {TextId::FileRestored,
     "Kolomir was stopped while it was writing the file below: the file is back as it was "
     "before that write.",
     "Kolomir был остановлен, когда записывал файл ниже: файл возвращён в тот вид, какой был до "
     "этой записи."},
    {TextId::ReadBusy, "Another Kolomir program is writing the file; try again once it is done",
     "Файл записывает другая программа Kolomir; попробуйте снова, когда она закончит"},
    {TextId::SizeKilobytes, "{1} KB", "{1} КБ"},
    {TextId::SizeMegabytes, "{1} MB", "{1} МБ"},
    {TextId::Copy, "&Copy", "&Копировать"},
    {TextId::SelectAll, "Select &All", "Выделить &всё"},
    {TextId::ColumnPosition, "No.", "№"},
    {TextId::ColumnLine, "Line", "Строка"},
    {TextId::ColumnNumbers, "Numbers", "Числа"},
    {TextId::ColumnTickets, "Tickets", "Билеты"},
    {TextId::ColumnCost, "Cost", "Расход"},
    {TextId::ColumnWinnings, "Winnings", "Доход"},
    {TextId::ColumnProfit, "Profit", "Прибыль"},
    {TextId::ColumnReturn, "Return, %", "Возврат, %"},
    {TextId::ColumnMatches, "{1} matches", "{1} совп."},
    {TextId::ColumnBestMatches, "Best", "Лучшее"},
    {TextId::ColumnBestDraw, "Best draw", "Тираж лучшего"},
    {TextId::TotalRow, "Total", "Итого"},
    {TextId::BetsWord, "bet|bets", "ставка|ставки|ставок"},
    {TextId::ColumnNumber, "Number", "Число"},
    {TextId::ColumnDrawn, "Drawn", "Выпадало"},
    {TextId::ColumnExpected, "Expected", "Ожидалось"},
    {TextId::ColumnLastDraw, "Last draw", "Последний тираж"},
    {TextId::ColumnDrawsSince, "Draws since", "Тиражей с тех пор"},
    {TextId::ColumnLongestGap, "Longest gap", "Самый долгий перерыв"},
    {TextId::PairsMost, "Drawn together most often", "Чаще всего выпадали вместе"},
    {TextId::PairsLeast, "Drawn together least often", "Реже всего выпадали вместе"},
    {TextId::PairLine, "{1} and {2}: {3} {4}", "{1} и {2}: {3} {4}"},
    {TextId::TimesWord, "time|times", "раз|раза|раз"},
    {TextId::SummaryDraws, "Draws: {1}. A fair draw holds each number {2} times on average.",
     "Тиражей: {1}. При честном розыгрыше каждое число ожидается в среднем столько раз: {2}."},
    {TextId::FairnessNoDraws, "There are no draws to test.", "Нет тиражей для проверки."},
    {TextId::FairnessTooFew,
     "Too few draws for the fairness test to tell anything: it needs {1} draws or more.",
     "Слишком мало тиражей, чтобы проверка на честность что-то показала: нужно не меньше {1}."},
    {TextId::FairnessEven,
     "The numbers came up as evenly as a fair draw makes them: a fair draw leaves them this "
     "uneven or more in {2} of histories (p-value {1}).",
     "Числа выпадали так же равномерно, как при честном розыгрыше: честный розыгрыш даёт такую "
     "неравномерность или большую в {2} случаев (p-значение {1})."},
    {TextId::FairnessUneven,
     "The numbers came up less evenly than a fair draw usually makes them: a fair draw leaves "
     "them this uneven in only {2} of histories, which chance alone still gives now and then "
     "(p-value {1}).",
     "Числа выпадали менее равномерно, чем обычно при честном розыгрыше: честный розыгрыш даёт "
     "такую неравномерность лишь в {2} случаев, но и случайно так иногда бывает (p-значение {1})."},
    {TextId::FairnessFarUneven,
     "The numbers came up far less evenly than a fair draw makes them: fewer than 1 fair "
     "history in 1000 is this uneven, so look for wrong lines in the history (p-value {1}).",
     "Числа выпадали гораздо менее равномерно, чем при честном розыгрыше: так бывает реже, чем "
     "в 1 случае из 1000, поэтому проверьте, нет ли в истории ошибочных строк (p-значение {1})."},
    {TextId::ChanceBelow, "below {1}", "меньше {1}"},
    {TextId::OddsNote,
     "Past draws do not change the odds of the next one: every draw is new, and any six numbers "
     "are as likely as any other six.",
     "Прошлые тиражи не меняют шансов следующего: каждый тираж новый, и любые шесть чисел "
     "выпадают с той же вероятностью, что и любые другие шесть."},
    {TextId::ExpectedReturn,
     "The game pays back {1}% of a six-number ticket's price on average (expected return).",
     "Игра возвращает в среднем {1}% цены билета из шести чисел (ожидаемый возврат)."},
    {TextId::ActualReturn, "Your bets returned {1}% of their cost over these draws.",
     "Ваши ставки вернули {1}% своей стоимости за эти тиражи."},
    {TextId::ActualNoCost,
     "Your bets cost nothing over these draws, so they have no return to set beside it.",
     "Ваши ставки ничего не стоили за эти тиражи, поэтому их возврат не с чем сравнить."},
    {TextId::ActualNotYet, "After \"Show\", your bets' own return stands here beside it.",
     "После «Show» здесь появится возврат ваших ставок."},
    {TextId::ChartTitle, "How often each number was drawn in {1} {2}",
     "Сколько раз выпадало каждое число за {1} {2}"},
    {TextId::DrawsWord, "draw|draws", "тираж|тиража|тиражей"},
    {TextId::ChartExpected, "expected: {1}", "ожидалось: {1}"},
    {TextId::ChartLongAbsent, "long absent: {1} draws or more",
     "давно не выпадали: от {1} тиражей"},
    {TextId::ChartNoDraws, "No draws in the history", "В истории нет тиражей"},
    {TextId::TabReport, "Report", "Отчёт"},
    {TextId::TabBets, "Bets", "Ставки"},
    {TextId::TabNumbers, "Numbers", "Числа"},
    {TextId::ExportItem, "Export...", "Экспорт..."},
    {TextId::ExportTitle, "Export the table", "Экспорт таблицы"},
    {TextId::CsvFiles, "CSV tables (*.csv)", "Таблицы CSV (*.csv)"},
    {TextId::ExportingTable, "Exporting the table...", "Экспорт таблицы..."},
    {TextId::TableNotSaved, "The table was not exported: {1}", "Таблица не экспортирована: {1}"},
    {TextId::TableReadOnlyQuestion,
     "The file is read-only:\n{1}\n\nReplace it with the table anyway? It stays read-only.",
     "Файл только для чтения:\n{1}\n\nВсё равно заменить его таблицей? Он останется только "
     "для чтения."},
    {TextId::TableOwnerChanged,
     "The table was exported, but the file now belongs to you: its owner or group could not be "
     "kept.",
     "Таблица экспортирована, но файл теперь принадлежит вам: прежнего владельца или группу "
     "сохранить не удалось."},
};

// Compares the value of each row's id with the row's index. Two rows swapped, one given twice, or
// one left out in the middle all show up as a mismatch: without the row for value 2, index 2 would
// hold the id with value 3.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i)
        if (static_cast<std::size_t>(kCatalogue[i].id) != i)
            return false;
    // True means that the rows present stand in their places, not that each text has a row: a
    // table that lacks just its last texts gets here too. That is why the assertion below compares
    // the size as well.
    return true;
}
// Tr indexes the table with the bare value of a TextId, so a shifted row would show the wrong text
// without any error at run time. The order test catches shifts, and the size test catches rows
// left off or added at the end. A new TextId therefore needs its row at the same position in the
// table, or the build stops here.
static_assert(InOrder() && std::size(kCatalogue) == std::size_t(TextId::End),
              "the catalogue lists every text, in the order of TextId");

// The one language of the whole process, shared by all threads. It is atomic so that one thread
// may switch the language while another is fetching a text. Its initial value is a constant, set
// before any code runs, so a text asked for before UseLanguage comes out in English.
std::atomic<Language> current{Language::English};

// Which of a word's forms goes with `count`: English has one and many; Russian one (1, 21,
// 101...), a few (2-4, 22-24...) and many (0, 5-20, 25-30...).
std::size_t FormOf(Language language, std::int64_t count) {
    // The size of the count without its sign, so -1 takes the same form as 1. Negating the lowest
    // 64-bit value directly would overflow; adding 1 first avoids that, and the 1 is given back
    // once the number is unsigned. For -5: -(-5 + 1) is 4, and 4 + 1 is 5.
    const std::uint64_t n = count < 0 ? std::uint64_t(-(count + 1)) + 1 : std::uint64_t(count);
    // Zero takes the many form, as in "0 bytes". Whatever is not English falls through to the
    // Russian rules, whereas Tr gives English to whatever is not Russian; a third language would
    // need a branch in both places.
    if (language == Language::English)
        return n == 1 ? 0 : 1;
    // The last digit decides, except in the teens, which is why the last two digits are looked at
    // as well. 21 passes, with 21 % 10 = 1 and 21 % 100 = 21. 111 does not, as 111 % 100 = 11; it
    // fails the next test too, because its last digit is 1, and ends as many.
    if (n % 10 == 1 && n % 100 != 11)
        return 0;
    // 12, 13 and 14 end in 2 to 4 but take the many form, and so do 112 to 114 and the like. 4
    // passes because 4 % 100 is below 12, 22 because it is above 14; 113 leaves 13 and falls
    // through.
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return 1;
    // What is left: a last digit of 0 or 5 to 9, and the numbers whose last two digits are 11 to
    // 14. The result is an index counted from 0, so 2 means the third form in the catalogue's
    // string.
    return 2;
}

} // namespace

// Picks the first language in the user's order of preference that the catalogue has. Names of
// other languages are passed over rather than ending the search: "de_DE", "ru_RU", "en_US" gives
// Russian. It leaves the current language alone; UseSystemLanguage is what applies the result.
Language LanguageOf(std::span<const std::string> preferred) {
    // The order of the list matters, since the first match returns at once. A name without any
    // separator, such as "ru", is used whole, because the search then gives npos and substr takes
    // everything.
    for (const std::string& name : preferred) {
        // "ru", "ru_RU.UTF-8", "ru-RU", "ru@petr1708": the language is what stands before the
        // territory, the character set and the variant.
        const std::string_view language =
            std::string_view(name).substr(0, name.find_first_of("_-.@"));
        // The comparison is exact and minds the case, so "RU" or "rus" does not match. Comparing
        // the whole part before the separator, and not just the first two letters, keeps longer
        // codes that begin with "ru" from being taken for Russian.
        if (language == "ru")
            return Language::Russian;
        // Not made redundant by the English fallback at the end: for "en_US", "ru_RU" the loop
        // would otherwise go on to the second name and return Russian, against the user's order.
        if (language == "en")
            return Language::English;
    }
    // Reached with an empty list, or when no name in it is Russian or English.
    return Language::English;
}

// Sets the language for calls made from now on. Strings already fetched keep the language they
// were fetched in, so a window that is already up has to ask for its texts again to change.
void UseLanguage(Language language) {
    // Relaxed order is enough because the value stands alone: the catalogue is constant, so no
    // other data has to become visible together with the new language.
    current.store(language, std::memory_order_relaxed);
}

// Asks for the user's preferences once, at the time of the call. A later change in the system
// settings has no effect here until this is called again, and a call replaces any language set
// before through UseLanguage.
void UseSystemLanguage() {
    // The list has to last only for this statement: LanguageOf returns a plain value and keeps no
    // view of the names.
    UseLanguage(LanguageOf(PreferredLanguages()));
}

// Tr and Plural read the language through this on each call and store no copy. Texts fetched one
// after another can thus differ in language if a switch comes between them.
Language CurrentLanguage() {
    return current.load(std::memory_order_relaxed);
}

// Gives the text as it stands in the catalogue, with its placeholders and bars still in it. A text
// with placeholders goes through the overload below or Fill, and one with several forms through
// Plural.
std::string_view Tr(TextId id) {
    // The index is not checked. The id must name a text: TextId::End equals the number of rows, so
    // it points one past the last of them.
    const Entry& entry = kCatalogue[static_cast<std::size_t>(id)];
    return CurrentLanguage() == Language::Russian ? entry.russian : entry.english;
}

// Fetches a text and fills it in one step; the first value goes to {1}. The result is a string of
// its own, so the values need to live only as long as the call. Bars are not looked at: a text
// with forms, such as LinesSkipped, has to go through Plural first and then Fill, or all its forms
// would end up in the result.
std::string Tr(TextId id, std::initializer_list<std::string_view> values) {
    return Fill(Tr(id), values);
}

// Returns the form of a counted text that suits the count, but does not put the count in; the
// caller does that with Fill. For BetsWord in Russian and a count of 3, FormOf gives 1, the loop
// drops "ставка|", and the cut at the next bar leaves "ставки".
std::string_view Plural(TextId id, std::int64_t count) {
    std::string_view forms = Tr(id);
    // Each pass drops one form from the front, so form 0 needs no pass. The language is read here
    // a second time, after Tr, and the two reads may differ if another thread switches it in
    // between.
    for (std::size_t form = FormOf(CurrentLanguage(), count); form > 0; --form) {
        const std::size_t bar = forms.find('|');
        // With fewer forms than the index asks for, the last one is used: index 2 on "bet|bets"
        // drops "bet|", finds no further bar and stops at "bets". A text without bars comes back
        // whole for any count.
        if (bar == std::string_view::npos)
            break;
        // The extra 1 takes the bar away too; left in place, it would be found again at position 0
        // and the result would be empty.
        forms.remove_prefix(bar + 1);
    }
    // Cuts off the forms that follow. For the last form there is no bar, find gives npos, and
    // substr keeps all that is left.
    return forms.substr(0, forms.find('|'));
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    // Just a first estimate, which spares most of the regrowing; the string still grows when the
    // values are longer than their placeholders.
    text.reserve(pattern.size());
    // Going byte by byte does not split Russian text: in UTF-8, every byte of a multi-byte
    // character is 0x80 or above, so none can be mistaken for a brace or a digit.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length test has to come before the reads at i + 1 and i + 2, which it keeps inside
        // the pattern; an unfinished "{1" at the end is thus plain text. Exactly one digit is
        // accepted, so "{0}" and "{10}" are copied as they stand.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Placeholders count from 1 and the values from 0: '1' becomes index 0 and '9' index
            // 8.
            const auto index = std::size_t(pattern[i + 1] - '1');
            // A placeholder without a value is not an error. It stays in the result, so with two
            // values given "{3}" is seen as "{3}".
            if (index < values.size()) {
                text.append(values.begin()[index]);
                // Together with the loop's own ++i this passes the three characters of the
                // placeholder: from "{1}" at position 0, i becomes 2 and then 3.
                i += 2;
                // Needed because i now stands on the closing brace, which the line after the test
                // would otherwise append behind the value.
                continue;
            }
        }
        // Takes ordinary characters and also a brace that begins no usable placeholder. Only that
        // brace is copied here; the characters after it are examined in their own turns.
        text += pattern[i];
    }
    return text;
}

} // namespace kolomir
