#include "table/PasteReport.h"

namespace tarvell {
namespace {

std::string Lines(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " linha" : " linhas");
}

std::string LeftOutList(const ClipboardReading& reading)
{
    std::string text = Lines(reading.leftOutCount);
    text += reading.leftOutCount == 1 ? " ficou de fora" : " ficaram de fora";
    text += ", porque seus horários não formam intervalos válidos:\n";
    for (const LeftOutLine& line : reading.leftOut) {
        text += "\nlinha " + std::to_string(line.number) + ": " + line.text;
    }
    if (reading.leftOutCount > reading.leftOut.size()) {
        text += "\ne mais " + Lines(reading.leftOutCount - reading.leftOut.size()) + ".";
    }
    return text;
}

} // namespace

std::string PasteReportText(const ClipboardReading& reading)
{
    if (reading.tooLarge) {
        return "O texto da área de transferência passa de 16 MiB e não foi colado.";
    }
    if (reading.intervals.empty() && reading.leftOutCount == 0) {
        return "A área de transferência não contém intervalos: nenhum par de horários como 08:00 12:00.";
    }
    if (reading.intervals.empty()) {
        return "Nenhum intervalo foi colado. " + LeftOutList(reading);
    }
    if (reading.leftOutCount > 0) {
        return LeftOutList(reading);
    }
    return {};
}

} // namespace tarvell
