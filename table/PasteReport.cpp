/*
 * Builds the Portuguese, UTF-8 messages shown after a paste from a ClipboardReading. The first is
 * an immediate report for text that was too large or held nothing. The next is a headline that
 * counts intervals, the lines giving them, doubtful lines and lines left out. The last is one
 * entry per pasted line. Each entry takes its intervals from reading.intervals through the line's
 * firstInterval and intervalCount, and its date and source text as slices of the pasted text at
 * the line's offsets.
 */
#include "table/PasteReport.h"

namespace tarvell {
namespace {

std::string Counted(std::size_t count, std::string_view one, std::string_view many)
{
    // Counted(1, "linha", "linhas") gives "1 linha"; a count of 3 gives "3 linhas".
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

std::string_view Slice(std::string_view text, std::uint32_t begin, std::uint32_t length)
{
    // substr throws std::out_of_range when begin lies past the end, and cuts length short at the
    // end.
    return text.substr(begin, length);
}

} // namespace

std::string PasteReportText(const ClipboardReading& reading)
{
    if (reading.tooLarge) {
        return "O texto da área de transferência passa de 16 MiB e não foi colado.";
    }
    // An empty result means the paste either goes in or is shown for confirmation.
    if (reading.intervals.empty() && reading.leftOutCount == 0 && reading.uncertainCount == 0) {
        return "A área de transferência não contém intervalos: nenhum par de horários como 08:00 12:00.";
    }
    return {};
}

std::string ConfirmationHeadline(const ClipboardReading& reading)
{
    std::size_t giving = 0;
    for (const PastedLine& line : reading.lines) {
        // Only lines giving at least one interval count, so the headline's line count can be
        // smaller than the number of lines read.
        giving += line.intervalCount > 0 ? 1 : 0;
    }
    std::string text;
    if (reading.intervals.empty()) {
        text = "Nenhum intervalo será colado.";
    } else {
        text = Counted(reading.intervals.size(), "intervalo", "intervalos") + " de " +
               Counted(giving, "linha", "linhas") +
               (reading.intervals.size() == 1 ? " será colado." : " serão colados.");
    }
    if (reading.uncertainCount > 0) {
        text += ' ' + Counted(reading.uncertainCount, "linha tem", "linhas têm") +
                " horários que podem não ser marcações: confira.";
    }
    if (reading.leftOutCount > 0) {
        text += ' ' + Counted(reading.leftOutCount, "linha fica", "linhas ficam") + " de fora.";
    }
    return text;
}

std::string ConfirmationLine(const ClipboardReading& reading, const PastedLine& line, std::string_view text)
{
    std::string shown = "linha " + std::to_string(line.number);
    if (line.dateLength > 0) {
        shown += ", ";
        shown += ListedText(Slice(text, line.dateBegin, line.dateLength));
    }
    shown += ": ";
    if (line.intervalCount == 0) {
        shown += line.verdict == LineVerdict::LeftOut ? "fica de fora" : "nenhum intervalo";
    }
    for (std::uint32_t k = 0; k < line.intervalCount; ++k) {
        const Interval interval = TextsOf(reading.intervals[line.firstInterval + k]);
        shown += (k == 0 ? "" : ", ") + interval.start + " a " + interval.end;
    }
    // note indexes reading.notes unless it is kNoNote.
    if (line.note != PastedLine::kNoNote) {
        shown += " (" + reading.notes[line.note] + ')';
    }
    // A separator between the line's summary and its own pasted text.
    shown += " \xE2\x80\x94 ";
    shown += ListedText(Slice(text, line.begin, line.length));
    return shown;
}

} // namespace tarvell
