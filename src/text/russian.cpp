// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in Russian.
#include "text/language_table.h"

namespace kolomir::text {

namespace {

// Gives the program its Russian wording under the same ids as the English table, and the rule by
// which Russian words change with a count. Entries must keep the order of TextId, and {1}, {2}
// must stand for the same values as in English, though a sentence may place them elsewhere. A text
// with forms has three parts here, which FormOf chooses among by index; kRussian ties the texts
// and that rule together. Option names, commands, environment variables and CSV column names stay
// untranslated in the help, because they are typed or written out exactly so. Adjacent literals
// join without a space, so each seam needs its own.
constexpr Text kTexts[] = {
    {TextId::HistoryNotChanged, "История не изменена: {1}"},
    {TextId::HistoryWhyChanged, "файл изменился на диске после того, как был прочитан"},
    {TextId::HistoryDoReadAgain, "Добавьте тиражи снова, уже в нынешний файл."},
    {TextId::HistoryDoClearReadOnly,
     "Снимите отметку «только для чтения» и добавьте тиражи снова."},
    {TextId::HistoryDoCloseOther, "Закройте его там и добавьте тиражи снова."},
    {TextId::HistoryDoNameFile, "Укажите сам файл истории."},
    {TextId::HistoryDoAgain, "Файл остался прежним; добавьте тиражи снова."},
    {TextId::HistoryNotRestored,
     "История не изменена, и файл {1} пока не удалось вернуть в прежний вид.\nKolomir вернёт его, "
     "когда в следующий раз прочтёт файл; до тех пор прежнее содержимое хранится в файле ниже."},
    {TextId::HistoryOwnerChanged, "Тиражи добавлены, но история теперь принадлежит вам: прежнего "
                                  "владельца или группу сохранить не удалось."},
    {TextId::HistoryDoWaitOther, "Добавьте тиражи снова, когда она закончит."},
    {TextId::HistoryDoOwnCopy, "Под ними осталась бы старая история: скопируйте файл, удалите его, "
                               "дайте копии его имя и добавьте тиражи снова."},
    {TextId::DrawAdded, "Добавлено: {1}"},
    {TextId::BackupKept, "Прежний файл сохранён как {1}."},
    {TextId::NotAddedAskYes, "Не добавлено: чтобы всё же добавить, укажите --yes."},
    {TextId::PasteNotWritten, "Ничего не записано: чтобы добавить новые тиражи, укажите --yes."},
    {TextId::PasteSummary, "Новых: {1}; уже в истории: {2}; не добавлено: {3}."},
    {TextId::PasteNew, "новый"},
    {TextId::PastePresent, "уже в истории: пропущен"},
    {TextId::PasteConflict, "в истории с другими числами: не добавлен"},
    {TextId::PasteRefused, "не понят: не добавлен"},
    {TextId::PasteRepeated, "уже указан выше: пропущен"},
    {TextId::PasteConflictInPaste, "указан и с другими числами: не добавлен"},
    {TextId::PastePassedOver, "пропущена"},
    {TextId::CheckAllWell, "{1}: тиражей {2}, ошибок не найдено."},
    {TextId::CheckProblems, "{1}: тиражей {2}, найдено проблем: {3}."},
    {TextId::ImportFolder, "это папка, а не файл со строками результатов"},
    {TextId::ImportNotAFile, "это устройство, канал или сокет, а не файл: чтобы прочитать его, "
                             "укажите - и подайте его на стандартный ввод"},
    {TextId::ImportChanged,
     "файл изменился, пока его читали: ничего не добавлено. Импортируйте его снова."},
    {TextId::DrawsMenu, "Тиражи"},
    {TextId::AddDrawItem, "Добавить тираж..."},
    {TextId::PasteDrawsItem, "Вставить тиражи..."},
    {TextId::AddDrawTitle, "Добавить тираж"},
    {TextId::DrawNumberLabel, "Номер тиража:"},
    {TextId::NumbersLabel, "Выпавшие числа:"},
    {TextId::AddDrawHint, "Введите шесть выпавших чисел: шесть разных чисел от 1 до 45."},
    {TextId::NotANumber, "«{1}» — не число"},
    {TextId::AddDrawReady, "Будет добавлено: {1}"},
    {TextId::AddAllTheSame, "Всё же добавить?"},
    {TextId::PasteDrawsTitle, "Вставить тиражи"},
    {TextId::PasteHint,
     "Вставьте строки, скопированные со страницы результатов или из таблицы: номер тиража, дату и "
     "шесть чисел. Отметьте тиражи, которые нужно добавить."},
    {TextId::ColumnPasteLine, "Строка"},
    {TextId::ColumnPasteDraw, "Тираж"},
    {TextId::ColumnPasteNumbers, "Числа"},
    {TextId::ColumnPasteResult, "Итог"},
    {TextId::PasteChosen, "Отмечено для добавления: {1}."},
    {TextId::AddButton, "Добавить"},
    {TextId::CancelButton, "Отмена"},
    {TextId::HistoryCreateAsk,
     "Или Kolomir может создать там пустую историю, чтобы вы заполнили её через Тиражи > «Добавить "
     "тираж...» и «Вставить тиражи...». Создать её?"},
    {TextId::PasteReading, "Чтение вставленных строк..."},
    {TextId::SaveReportItem, "Сохранить отчёт..."},
    {TextId::SaveReportTitle, "Сохранить отчёт"},
    {TextId::TextFiles, "Текст (*.txt)"},
    {TextId::AllFiles, "Все файлы"},
    {TextId::Stop, "Остановить"},
    {TextId::ReadingBets, "Чтение списка ставок..."},
    {TextId::CheckingBets, "Проверка ставок по всем тиражам..."},
    {TextId::SavingReport, "Сохранение отчёта..."},
    {TextId::OutOfMemory, "Не хватает памяти"},
    {TextId::Bytes, "байт|байта|байт"},
    {TextId::CopyRefused, "Выделено {1} {2}, больше, чем вмещает буфер обмена ({3}), поэтому "
                          "ничего не скопировано.\n\nСохранить весь отчёт в файл?"},
    {TextId::CopyRefusedTable, "Выделено {1} {2}, больше, чем вмещает буфер обмена ({3}), поэтому "
                               "ничего не скопировано.\n\nЭкспортировать всю таблицу в файл?"},
    {TextId::ReportNotSaved, "Отчёт не сохранён: {1}"},
    {TextId::AtLine, "{1}, строка {2}"},
    {TextId::LineTooLong, "Строка длиннее {1} ГиБ: это не текстовый файл"},
    {TextId::NotAFile, "Это не файл, а канал, устройство или сокет"},
    {TextId::ListKept, "Прочитанный ранее список ставок остаётся прежним."},
    {TextId::NoListLoaded, "Список ставок не загружен."},
    {TextId::ListEmpty, "Файл «{1}» пуст: в списке нет ни одной ставки."},
    {TextId::ListWithoutBets, "В файле «{1}» нет ни одной ставки: ни одна из его строк (всего их "
                              "{2}) не прочитана как ставка. Ставка — это строка из 6–19 чисел."},
    {TextId::ListNotText, "Файл «{1}» не похож на текстовый: в нём есть нулевые или другие "
                          "управляющие байты. Строк, прочитанных как ставки: {2}."},
    {TextId::LinesSkipped, "{1} строку файла «{2}» не удалось сохранить, она пропущена:|{1} строки "
                           "файла «{2}» не удалось сохранить, они пропущены:|{1} строк файла «{2}» "
                           "не удалось сохранить, они пропущены:"},
    {TextId::DrawNumberOutOfRange, "номер тиража вне 1..{1}"},
    {TextId::DrawTableFull, "в истории уже столько тиражей, сколько она вмещает, {1}"},
    {TextId::BetTableFull, "в списке уже столько ставок, сколько он вмещает, {1}"},
    {TextId::SizeBelowFive, "начиная с пятого числа, нет ни одного, кроме 0"},
    {TextId::SkippedLine, "строка {1}"},
    {TextId::SkippedLines, "строки {1}"},
    {TextId::AndMore, "{1} и ещё {2}"},
    {TextId::HistoryIs, "Это история тиражей: Kolomir читает её при запуске."},
    {TextId::HistoryPutThere,
     "Положите туда свой файл истории и запустите Kolomir снова. В нём по тиражу в строке: номер "
     "тиража, затем шесть выпавших чисел, например «1 45 30 23 11 33 24»."},
    {TextId::AboutMakers, "Авторы Kolomir"},
    {TextId::AboutFreeProgram, "Свободная программа"},
    {TextId::AboutChat, "Чат: #kolomir"},
    {TextId::AboutForum, "На форуме: kolomir"},
    {TextId::SaveWhyNoFolder, "такой папки нет"},
    {TextId::SaveWhyDenied, "нет доступа к файлу или его папке"},
    {TextId::SaveWhyTooManyFiles, "открыто слишком много файлов"},
    {TextId::SaveWhyFolder, "это папка"},
    {TextId::SaveWhyLinkToFolder, "ссылка ведёт к папке"},
    {TextId::SaveWhyNotAFile, "это устройство, канал или сокет, а не файл"},
    {TextId::SaveWhyLinkToNotAFile, "ссылка ведёт к устройству, каналу или сокету"},
    {TextId::SaveWhyReadOnly, "файл только для чтения"},
    {TextId::SaveWhyChanged, "файл изменился на диске во время сохранения"},
    {TextId::SaveWhyDiskFull, "диск заполнен"},
    {TextId::SaveWhyLocked, "файл открыт в другой программе"},
    {TextId::SaveWhyHardLinks, "у файла есть другие имена (жёсткие ссылки)"},
    {TextId::SaveWhyStopped, "сохранение остановлено"},
    {TextId::SaveWhyBusy, "файл записывает другая программа Kolomir"},
    {TextId::SaveWhyInterrupted, "прежняя запись файла была прервана, и отменить её не удалось"},
    {TextId::SaveWhyBackupInTheWay, "{1}, где хранится прежний файл, — папка или не файл"},
    {TextId::SaveWhyBackupRefused,
     "его папка не позволяет Kolomir создавать файлы, и прежний файл нельзя сохранить как {1}"},
    {TextId::SaveDoChooseFolder, "Выберите существующую папку."},
    {TextId::SaveDoOwnFolder, "Сохраните его в свою папку."},
    {TextId::SaveDoClosePrograms, "Закройте часть программ и сохраните снова."},
    {TextId::SaveDoAnotherName, "Выберите другое имя."},
    {TextId::SaveDoClearReadOnly, "Снимите отметку «только для чтения» или выберите другое имя."},
    {TextId::SaveDoAgain, "Сохраните снова."},
    {TextId::SaveDoFreeSpace, "Прежний файл хранится до конца записи: освободите место для обоих."},
    {TextId::SaveDoFreeMore, "Освободите ещё {1}: прежний файл хранится до конца записи."},
    {TextId::SaveDoCloseOther, "Закройте его там и сохраните снова."},
    {TextId::SaveDoElsewhere, "Сохраните снова или в другую папку либо на другой диск."},
    {TextId::SaveDoAvoidLinks, "Под ними остался бы старый отчёт: выберите другое имя."},
    {TextId::SaveDoWaitOther, "Сохраните снова, когда она закончит."},
    {TextId::SaveDoUndoInterrupted, "Его прежнее содержимое хранится в файле ниже: откройте файл "
                                    "от имени пользователя, который его записывал."},
    {TextId::SaveDoMoveBackup, "Переименуйте или переместите {1}."},
    {TextId::SaveDoAllowBackup,
     "Разрешите создавать файлы в этой папке или храните файл в своей папке."},
    {TextId::SaveAsItWas, "Файл остался прежним."},
    {TextId::SaveNotRestored,
     "Отчёт не сохранён, и файл {1} пока не удалось вернуть в прежний вид.\nKolomir вернёт его, "
     "когда в следующий раз запишет файл; до тех пор прежнее содержимое хранится в файле ниже."},
    {TextId::SaveReadOnlyQuestion, "Файл только для чтения:\n{1}\n\nВсё равно заменить его "
                                   "отчётом? Он останется только для чтения."},
    {TextId::SaveOwnerChanged, "Отчёт сохранён, но файл теперь принадлежит вам: прежнего владельца "
                               "или группу сохранить не удалось."},
    {TextId::FileRestored, "Kolomir был остановлен, когда записывал файл ниже: файл возвращён в "
                           "тот вид, какой был до этой записи."},
    {TextId::ReadBusy,
     "Файл записывает другая программа Kolomir; попробуйте снова, когда она закончит"},
    {TextId::SizeKilobytes, "{1} КБ"},
    {TextId::SizeMegabytes, "{1} МБ"},
    {TextId::Copy, "&Копировать"},
    {TextId::SelectAll, "Выделить &всё"},
    {TextId::ColumnPosition, "№"},
    {TextId::ColumnLine, "Строка"},
    {TextId::ColumnNumbers, "Числа"},
    {TextId::ColumnTickets, "Билеты"},
    {TextId::ColumnCost, "Расход"},
    {TextId::ColumnWinnings, "Доход"},
    {TextId::ColumnProfit, "Прибыль"},
    {TextId::ColumnReturn, "Возврат, %"},
    {TextId::ColumnMatches, "{1} совп."},
    {TextId::ColumnBestMatches, "Лучшее"},
    {TextId::ColumnBestDraw, "Тираж лучшего"},
    {TextId::TotalRow, "Итого"},
    {TextId::BetsWord, "ставка|ставки|ставок"},
    {TextId::ColumnNumber, "Число"},
    {TextId::ColumnDrawn, "Выпадало"},
    {TextId::ColumnExpected, "Ожидалось"},
    {TextId::ColumnLastDraw, "Последний тираж"},
    {TextId::ColumnDrawsSince, "Тиражей с тех пор"},
    {TextId::ColumnLongestGap, "Самый долгий перерыв"},
    {TextId::PairsMost, "Чаще всего выпадали вместе"},
    {TextId::PairsLeast, "Реже всего выпадали вместе"},
    {TextId::PairLine, "{1} и {2}: {3} {4}"},
    {TextId::TimesWord, "раз|раза|раз"},
    {TextId::SummaryDraws,
     "Тиражей: {1}. При честном розыгрыше каждое число ожидается в среднем столько раз: {2}."},
    {TextId::FairnessNoDraws, "Нет тиражей для проверки."},
    {TextId::FairnessTooFew, "Слишком мало тиражей, чтобы проверка что-то показала: каждое число "
                             "должно ожидаться хотя бы 5 раз, а для этого нужно тиражей: {1}."},
    {TextId::FairnessEven, "Числа выпадали так же равномерно, как при честном розыгрыше: честный "
                           "розыгрыш даёт такую неравномерность или большую в {1} случаев."},
    {TextId::FairnessUneven,
     "Числа выпадали менее равномерно, чем обычно при честном розыгрыше: честный розыгрыш даёт "
     "такую неравномерность лишь в {1} случаев, но и случайно так иногда бывает."},
    {TextId::FairnessFarUneven,
     "Числа выпадали гораздо менее равномерно, чем при честном розыгрыше: честный розыгрыш даёт "
     "такую неравномерность реже, чем в 1 случае из 1000, поэтому проверьте, нет ли в истории "
     "ошибочных строк."},
    {TextId::ChanceBelow, "меньше {1}"},
    {TextId::OddsNote, "Прошлые тиражи не меняют шансов следующего: каждый тираж новый, и любые "
                       "шесть чисел выпадают с той же вероятностью, что и любые другие шесть."},
    {TextId::ExpectedReturn,
     "Игра возвращает в среднем {1}% цены билета из шести чисел (ожидаемый возврат)."},
    {TextId::ActualReturn, "Ваши ставки вернули {1}% своей стоимости за эти тиражи."},
    {TextId::ActualNoCost,
     "Ваши ставки ничего не стоили за эти тиражи, поэтому их возврат не с чем сравнить."},
    {TextId::ActualNotYet, "После «Show» здесь появится возврат ваших ставок."},
    {TextId::ChartTitle, "Сколько раз выпадало каждое число за {1} {2}"},
    {TextId::DrawsWord, "тираж|тиража|тиражей"},
    {TextId::ChartExpected, "ожидалось: {1}"},
    {TextId::ChartLongAbsent, "давно не выпадали: от {1} тиражей"},
    {TextId::ChartNoDraws, "В истории нет тиражей"},
    {TextId::TabReport, "Отчёт"},
    {TextId::TabBets, "Ставки"},
    {TextId::TabNumbers, "Числа"},
    {TextId::ExportItem, "Экспорт..."},
    {TextId::ExportTitle, "Экспорт таблицы"},
    {TextId::CsvFiles, "Таблицы CSV (*.csv)"},
    {TextId::ExportingTable, "Экспорт таблицы..."},
    {TextId::TableNotSaved, "Таблица не экспортирована: {1}"},
    {TextId::TableReadOnlyQuestion, "Файл только для чтения:\n{1}\n\nВсё равно заменить его "
                                    "таблицей? Он останется только для чтения."},
    {TextId::TableOwnerChanged, "Таблица экспортирована, но файл теперь принадлежит вам: прежнего "
                                "владельца или группу сохранить не удалось."},
    {TextId::ReportWarning, "предупреждение: {1}"},
    {TextId::FileRestoredReport, "{1}: Kolomir был остановлен, когда записывал этот файл: файл "
                                 "возвращён в тот вид, какой был до этой записи"},
    {TextId::SummaryFileDraws,
     "Тиражей: {1}, при честном розыгрыше каждое число ожидается {2} раз"},
    {TextId::SummaryChiSquare,
     "Хи-квадрат по частотам 45 чисел: {1} при {2} степенях свободы, p-значение {3}"},
    {TextId::SummaryOdds,
     "Прошлые тиражи не меняют шансов следующего: каждый тираж новый, и в нём любые шесть чисел "
     "выпадают с той же вероятностью, что и любые другие шесть."},
    {TextId::SummaryExpectedReturn, "Ожидаемый возврат билета из шести чисел: {1}% его цены, "
                                    "столько в среднем возвращают выигрыши"},
    {TextId::SummaryNoCost,
     "Ваши ставки ничего не стоили за эти тиражи, поэтому их возврат не с чем сравнить"},
    {TextId::SummaryReturned, "Ваши ставки вернули {1}% своей стоимости за эти тиражи"},
    {TextId::RuleDrawNumberOutOfRange, "Номер тиража {1} вне 1..{2}."},
    {TextId::RuleNumberOutOfRange, "Число {1} вне 1..45."},
    {TextId::RuleNumberRepeated, "Число {1} указано дважды."},
    {TextId::RuleHistoryUnreadable,
     "История не читается дальше строки {1} ({2}), поэтому добавленный тираж не был бы прочитан. "
     "Сначала исправьте эту строку."},
    {TextId::RuleHistoryFull, "В истории уже {1} тиражей, больше Kolomir не читает."},
    {TextId::RuleEncodingWouldChange, "Новые строки изменили бы то, как читается начало истории. "
                                      "Добавьте их в текстовом редакторе."},
    {TextId::RuleDrawPresent,
     "Тираж {1} уже есть в истории с теми же числами (строка {2}): добавлять нечего."},
    {TextId::RuleDrawConflicts,
     "Тираж {1} уже есть в истории с другими числами: {2} (строка {3})."},
    {TextId::RuleDrawFillsGap, "Тиража {1} нет в истории, которая доходит до тиража {2}."},
    {TextId::RuleDrawLeavesGapOne,
     "Тираж {1} не следующий (следующий {2}): тогда не хватало бы: тираж {3}."},
    {TextId::RuleDrawLeavesGapMany,
     "Тираж {1} не следующий (следующий {2}): тогда не хватало бы: тиражи {3}–{4}."},
    {TextId::RuleHistoryCrAlone, "Строки истории кончаются одним CR, и Kolomir читает её как одну "
                                 "строку: сохраните её с концами строк LF или CR LF."},
    {TextId::RulePasteNoNumbers, "Нет чисел: заголовок или примечание."},
    {TextId::RulePasteNoDrawNumber, "Перед шестью числами нет номера тиража."},
    {TextId::RulePasteTooFewNumbers,
     "За номером тиража чисел только {1}, а в тираже их шесть.|За номером тиража чисел только {1}, "
     "а в тираже их шесть.|За номером тиража чисел только {1}, а в тираже их шесть."},
    {TextId::RulePasteTooManyNumbers,
     "Подряд стоят {1} чисел, а в тираже их шесть: какие из них, неясно."},
    {TextId::RulePasteNumbersInterrupted, "Среди шести чисел стоит «{1}»."},
    {TextId::RulePasteUnclearOrder,
     "Перед датой стоят {1} числа: какое из них номер тиража, неясно."},
    {TextId::RulePasteInvalidDate, "«{1}» записано как дата, но такого дня нет."},
    {TextId::RulePasteUnclearYear, "В «{1}» последнее число может быть годом или выпавшим числом."},
    {TextId::RulePasteRepeated, "Тираж {1} уже указан в строке {2} с теми же числами."},
    {TextId::RulePasteConflicts, "Тираж {1} указан в строке {2} с другими числами: {3}."},
    {TextId::RulePasteLineTooLong,
     "Строка длиннее {1} КиБ: строки результатов не бывают такими длинными."},
    {TextId::RuleCheckLoadEnds, "{1}. Дальше Kolomir не читает ни строки."},
    {TextId::RuleCheckDrawNumberNotStored, "Номер тиража {1} вне 1..{2}: строка пропускается."},
    {TextId::RuleCheckHistoryFull, "В истории уже {1} тиражей: строка пропускается."},
    {TextId::RuleCheckPassedOver,
     "Чисел в строке: {1}, меньше семи, и она пропускается.|Чисел в строке: {1}, меньше семи, и "
     "она пропускается.|Чисел в строке: {1}, меньше семи, и она пропускается."},
    {TextId::RuleCheckRemark, "В строке нет чисел, она пропускается."},
    {TextId::RuleCheckCutByEndMark,
     "Байт 26 (конец файла) внутри строки скрывает числа после него."},
    {TextId::RuleCheckAfterEndMark,
     "Байт 26 (конец файла) здесь заканчивает историю: строки после него не читаются."},
    {TextId::RuleCheckDateAmongNumbers, "Дата {1} стоит среди чисел, поэтому тираж {2} читается "
                                        "как {3}. Перенесите дату в конец строки."},
    {TextId::RuleCheckYearAmongNumbers,
     "В тираже {1} есть {2}, похожее на год: нет ли даты между номером тиража и числами?"},
    {TextId::RuleCheckNumberOutOfRange, "В тираже {1} есть {2}, вне 1..45."},
    {TextId::RuleCheckNumberTwice, "В тираже {1} число {2} дважды."},
    {TextId::RuleCheckDrawRepeated, "Тираж {1} снова, с теми же числами, что в строке {2}. Каждая "
                                    "строка считается тиражом, поэтому в отчёте на тираж больше."},
    {TextId::RuleCheckDrawRepeatedDiffers,
     "Тираж {1} снова, с другими числами, чем в строке {2} ({3}). Читаются числа этой строки, и "
     "каждая строка считается тиражом, поэтому в отчёте на тираж больше."},
    {TextId::RuleCheckGapOne, "Не хватает: тираж {1}."},
    {TextId::RuleCheckGapMany, "Не хватает: тиражи {1}–{2}."},
    {TextId::UsageOneBetList, "за раз можно проверить только один список ставок"},
    {TextId::UsageUnknownOption, "неизвестный параметр «{1}»"},
    {TextId::UsageNoBetList, "не указан список ставок"},
    {TextId::UsageHistoryName, "после --history нужно имя файла"},
    {TextId::UsageBetsCsvList, "после --bets-csv нужен список ставок"},
    {TextId::UsageTogether, "{1} и {2} нельзя вывести вместе: запросите что-то одно"},
    {TextId::UsageTheReport, "отчёт"},
    {TextId::UsageShablonReportOnly, "--shablon относится к отчёту, а не к {1}"},
    {TextId::UsageHistoryAlone, "{1} говорит только об истории: список ставок ему не нужен"},
    {TextId::UsageUnknownKernel,
     "KOLOMIR_KERNEL: неизвестное ядро «{1}» (известны: literal, portable, avx2, avx512)"},
    {TextId::UsageKernelNotRunnable,
     "KOLOMIR_KERNEL: эта машина не может выполнять ядро {1} (она выполняет: literal{2})"},
    {TextId::UsageThreads, "KOLOMIR_THREADS: «{1}» — не 1 и не 2"},
    {TextId::UsageNotANumber, "«{1}» — не число"},
    {TextId::UsageNoCommand, "не указана команда: add, import или check"},
    {TextId::UsageAddValues, "add принимает номер тиража и шесть чисел, а указано значений: {1}"},
    {TextId::UsageImportOne, "import принимает один файл или - для стандартного ввода"},
    {TextId::UsageCheckNoValues, "check не принимает значений"},
    {TextId::UsageCheckNoYes, "check ничего не записывает: --yes относится к add и import"},
    {TextId::UsageUnknownCommand, "неизвестная команда «{1}»: add, import или check"},
    {TextId::StandardInputUnread, "ошибка ввода-вывода при чтении стандартного ввода"},
    {TextId::ReportUsage, "Вызов: kolomir-report [--shablon] [--history FILE] BETS_FILE\n"
                          "       kolomir-report [--history FILE] --bets-csv BETS_FILE\n"
                          "       kolomir-report [--history FILE] --numbers-csv | --pairs-csv\n"
                          "       kolomir-report [--history FILE] --summary [BETS_FILE]\n"},
    {TextId::ReportHelp,
     "Сверяет каждую ставку BETS_FILE с каждым тиражом истории и пишет отчёт в стандартный\n"
     "вывод; или вместо него пишет одну из таблиц или сводку.\n"
     "\n"
     "  --shablon         добавить к строке каждого тиража шесть счётчиков полос\n"
     "  --history FILE    читать тиражи из FILE, а не из 6x45.txt в текущей папке\n"
     "  --bets-csv BETS_FILE\n"
     "                    итог каждой ставки по всем тиражам, строка CSV на ставку: position,\n"
     "                    line, numbers, tickets, cost, winnings, profit, return_percent,\n"
     "                    draws_2 .. draws_6 (тиражи с 2 .. 6 совпадениями), best_matches,\n"
     "                    best_draw\n"
     "  --numbers-csv     каждое число 1..45 в истории, строка CSV на число: number, drawn,\n"
     "                    expected, last_draw, draws_since, longest_gap\n"
     "  --pairs-csv       каждая из 990 пар чисел: first, second, drawn_together\n"
     "  --summary         выпадали ли числа так, как при честном розыгрыше (критерий\n"
     "                    хи-квадрат и его p-значение), и ожидаемый возврат игры рядом с тем,\n"
     "                    что вернули ставки BETS_FILE, если он указан\n"
     "  --help            показать эту справку и выйти\n"
     "  --version         показать версию и выйти\n"
     "\n"
     "Отчёт и сводка пишут числа с десятичным разделителем локали (LC_ALL, LC_NUMERIC, LANG).\n"
     "Таблицы — CSV по RFC 4180: UTF-8, строка заголовков, запятые, концы строк CR LF, \".\"\n"
     "как десятичная точка при любой локали, деньги в целых единицах.\n"
     "KOLOMIR_KERNEL=portable|avx2|avx512 выбирает ядро подсчёта (по умолчанию самое быстрое из\n"
     "тех, что работают на этой машине), а KOLOMIR_THREADS=1|2 — сколько потоков считают.\n"
     "KOLOMIR_KERNEL=literal запускает вместо него простой эталон (src/report/literal_check.cpp\n"
     "в исходниках): каждое число ставки сравнивается с каждым выпавшим числом; это намного\n"
     "медленнее и нужно, чтобы сверять с ним быстрый подсчёт. Отчёт и таблицы совпадают байт в\n"
     "байт, что бы ни было выбрано.\n"
     "Код выхода: 0, когда отчёт (или таблица, или сводка) записан, 1, когда файл не читается\n"
     "или вывод не записывается, 2 при неверных аргументах.\n"},
    {TextId::DrawsUsage,
     "Вызов: kolomir-draws [--history FILE] [--yes] add DRAW N1 N2 N3 N4 N5 N6\n"
     "       kolomir-draws [--history FILE] [--yes] import FILE|-\n"
     "       kolomir-draws [--history FILE] check\n"},
    {TextId::DrawsHelp,
     "Ведёт историю тиражей: добавляет тираж, вносит тиражи, скопированные со страницы\n"
     "результатов или из электронной таблицы, или ищет в истории то, из-за чего отчёт будет\n"
     "неверным.\n"
     "\n"
     "  add DRAW N1 .. N6   добавить тираж DRAW с его шестью числами в порядке выпадения.\n"
     "                      Тираж, который не идёт следующим или который уже есть в истории\n"
     "                      с другими числами, без --yes не добавляется; тираж, который уже\n"
     "                      есть с теми же числами, остаётся как есть\n"
     "  import FILE|-       прочитать строки результатов из FILE или стандартного ввода (номер\n"
     "                      тиража, дата вида 14.12.2026, 2026-12-14 или 14/12/2026 и шесть\n"
     "                      чисел, в тех порядках столбцов, что бывают на страницах\n"
     "                      результатов) и показать, как понята каждая строка; с --yes\n"
     "                      добавить новые тиражи. Строка длиннее 64 КиБ прерывает чтение;\n"
     "                      устройство или канал подавайте на стандартный ввод\n"
     "  check               перечислить с номерами строк то, из-за чего отчёт будет неверным:\n"
     "                      пропуски и повторы в нумерации, числа вне 1..45 или дважды в\n"
     "                      тираже, пропущенные строки, дату между номером тиража и числами\n"
     "  --history FILE      история в FILE, а не в 6x45.txt в текущей папке\n"
     "  --yes               добавить то, о чём спрашивает add, или то, что показывает import\n"
     "  --help              показать эту справку и выйти\n"
     "  --version           показать версию и выйти\n"
     "\n"
     "Каждый байт истории сохраняется: новые строки идут в её конец, в её кодировке и с её\n"
     "концами строк, а старый файл остаётся как FILE.bak. Ничего не записывается, если файл\n"
     "изменился после чтения или его нельзя заменить целиком. История должна существовать:\n"
     "пустой файл начинает новую. Сообщения — на языке LC_ALL, LC_MESSAGES, LANG (английский,\n"
     "русский).\n"
     "Код выхода: 0, когда всё в порядке, 1, когда тираж или строка отклонены, проверка нашла\n"
     "проблему или файл не удалось прочитать или записать, 2 при неверных аргументах.\n"},
    {TextId::VersionNotice,
     "Copyright (C) 2026 The Kolomir developers\n"
     "Лицензия GPLv3+: GNU GPL версии 3 или более поздней <https://gnu.org/licenses/gpl.html>.\n"
     "Это свободная программа: её можно изменять и распространять.\n"
     "НИКАКИХ ГАРАНТИЙ в той мере, в какой это допускает закон.\n"},
    {TextId::ReportUnwritable, "не удаётся записать отчёт"},
    {TextId::Utf32Refused, "Файл — текст в UTF-32, который Kolomir не читает; сохраните его как "
                           "текст UTF-8 или UTF-16 («Юникод»)"},
};
// The array here is the one in this file's unnamed namespace, so this checks the Russian texts
// apart from the English ones, which have their own assertion. A new TextId therefore needs an
// entry in both files, at the same position, before the program builds again. Adding it at the end
// of this array when its id stands in the middle makes the size right, but the loop in Complete
// then fails at the first shifted entry. The check does not count forms: RulePasteTooFewNumbers
// repeats one sentence three times, since its wording suits any count, so that each index from
// FormOf still has its part.
static_assert(Complete(kTexts), "every text, in the order of TextId");

// One (1, 21, 101...), a few (2-4, 22-24...) and many (0, 5-20, 25-30...).
std::size_t FormOf(std::uint64_t n) {
    // The last digit decides, except that numbers ending in 11 do not take the form for one, hence
    // the second test. 1, 21 and 101 end in 1 and not in 11, so they give index 0: "21 ставка"
    // from BetsWord. 11 has the last digit 1, but 11 % 100 is 11, so it goes on; its last digit is
    // not 2 to 4 either, and it ends with index 2, "11 ставок". Taking n % 100 and not n itself
    // makes 111 go the same way as 11. Only the last two digits matter, so counts of any size
    // work.
    if (n % 10 == 1 && n % 100 != 11)
        return 0;
    // Last digits 2 to 4 take the second form unless the number ends in 12, 13 or 14, which the
    // bracketed test leaves out. 3 gives index 1, "3 тиража" from DrawsWord, and so does 22, as 22
    // is above 14. 13 has the last digit 3, but is neither below 12 nor above 14, so it goes on to
    // index 2, "13 тиражей". The remainder by 100 keeps this right past a hundred: 102 leaves 2
    // and gives index 1, 112 leaves 12 and gives index 2. The brackets are needed, since && binds
    // tighter than || and any count ending above 14 would otherwise pass.
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return 1;
    // What is left are the counts ending in 0 or in 5 to 9, and those ending in 11 to 14 that both
    // tests above turned away. Zero comes here too, as 0 % 10 is 0: "0 тиражей". 25 has the last
    // digit 5 and gives "25 тиражей". The third part has to be written even where it equals the
    // first, as in "байт|байта|байт" or "раз|раза|раз", because index 2 points at it and not back
    // at the first.
    return 2;
}

} // namespace

// The 3 is one more than the largest index FormOf returns, and it is also the number of parts in
// each Russian text that has forms. The index makes sense only with texts of the same table: for a
// count of 5 the rule here gives 2, while an English word such as "bet|bets" has parts 0 and 1
// only. FormOf here is this file's own function, kept apart from the English one of the same name
// by the unnamed namespace. All four values are known while compiling, so the table is ready
// before any code runs, initializers of other files' globals included.
const LanguageTable kRussian{"ru", kTexts, 3, FormOf};

} // namespace kolomir::text
