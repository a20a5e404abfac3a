#pragma once

#include <string_view>

namespace tarvell {

// What a word of a time-clock report or a timesheet says about the times
// around it.
enum class WordKind {
    Other,    // dates' weekdays, names, codes, connectors: passed over
    Duration, // "Normais", "Extras", "Trab.", "Saldo": the times after it are durations
    Entry,    // "Entrada", "Ent.", "E1", "Início", "In"
    Exit,     // "Saída", "Saí.", "S1", "Fim", "Out"
    DayOff,   // "FOLGA", "DSR", "Feriado", "Falta", "Atestado"
};

// The kind of one word (letters only, in UTF-8, any case, accents or none).
WordKind ClassifyWord(std::string_view word);

// The kind of a header cell of a tab-separated block ("Ent. 1", "E1",
// "Saída 2", "HE 50%", "Data"): the kind of its first word, an E or S
// followed by a digit being an entry or an exit.
WordKind ClassifyHeaderCell(std::string_view cell);

} // namespace tarvell
