/*
 * Classifies report words by folding them to lower case without accents and looking the result up
 * in the sorted kKnownWords table. Folded builds the key in a fixed buffer, taking two-byte
 * accented letters through FoldAccented, and gives up with an empty key on any other byte or on
 * overflow, which ClassifyWord turns into Other. ClassifyHeaderCell takes the first run of letter
 * bytes in a cell, settles a lone E or S before a digit itself, and otherwise moves on through the
 * cell until a word is known or the cell ends.
 */
#include "table/ReportWords.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace tarvell {
namespace {

// Every entry of kKnownWords fits in this many letters; it sizes the folding buffer.
constexpr std::size_t kLongestWord = 16;

struct KnownWord {
    std::string_view folded;
    WordKind kind;
};

// Sorted by the folded word, for a binary search: lower case, no accents.
constexpr std::array kKnownWords{
    KnownWord{"abono", WordKind::Duration},
    KnownWord{"abonos", WordKind::Duration},
    KnownWord{"adic", WordKind::Duration},
    KnownWord{"adicional", WordKind::Duration},
    KnownWord{"atestado", WordKind::DayOff},
    KnownWord{"atraso", WordKind::Duration},
    KnownWord{"atrasos", WordKind::Duration},
    KnownWord{"balance", WordKind::Duration},
    KnownWord{"banco", WordKind::Duration},
    KnownWord{"bh", WordKind::Duration},
    KnownWord{"break", WordKind::Duration},
    KnownWord{"carga", WordKind::Duration},
    KnownWord{"clockin", WordKind::Entry},
    KnownWord{"clockout", WordKind::Exit},
    KnownWord{"compensado", WordKind::DayOff},
    KnownWord{"credito", WordKind::Duration},
    KnownWord{"debito", WordKind::Duration},
    KnownWord{"dsr", WordKind::DayOff},
    KnownWord{"end", WordKind::Exit},
    KnownWord{"ent", WordKind::Entry},
    KnownWord{"entrada", WordKind::Entry},
    KnownWord{"entradas", WordKind::Entry},
    KnownWord{"extra", WordKind::Duration},
    KnownWord{"extras", WordKind::Duration},
    KnownWord{"falta", WordKind::DayOff},
    KnownWord{"faltas", WordKind::Duration},
    KnownWord{"feriado", WordKind::DayOff},
    KnownWord{"ferias", WordKind::DayOff},
    KnownWord{"fim", WordKind::Exit},
    KnownWord{"folga", WordKind::DayOff},
    KnownWord{"he", WordKind::Duration},
    KnownWord{"holiday", WordKind::DayOff},
    KnownWord{"in", WordKind::Entry},
    KnownWord{"inicio", WordKind::Entry},
    KnownWord{"intervalo", WordKind::Duration},
    KnownWord{"jornada", WordKind::Duration},
    KnownWord{"licenca", WordKind::DayOff},
    KnownWord{"normais", WordKind::Duration},
    KnownWord{"normal", WordKind::Duration},
    KnownWord{"noturna", WordKind::Duration},
    KnownWord{"noturnas", WordKind::Duration},
    KnownWord{"noturno", WordKind::Duration},
    KnownWord{"out", WordKind::Exit},
    KnownWord{"overtime", WordKind::Duration},
    KnownWord{"prevista", WordKind::Duration},
    KnownWord{"previstas", WordKind::Duration},
    KnownWord{"previsto", WordKind::Duration},
    KnownWord{"sai", WordKind::Exit},
    KnownWord{"saida", WordKind::Exit},
    KnownWord{"saidas", WordKind::Exit},
    KnownWord{"saldo", WordKind::Duration},
    KnownWord{"start", WordKind::Entry},
    KnownWord{"totais", WordKind::Duration},
    KnownWord{"total", WordKind::Duration},
    KnownWord{"trab", WordKind::Duration},
    KnownWord{"trabalhadas", WordKind::Duration},
    KnownWord{"trabalhado", WordKind::Duration},
    KnownWord{"trabalho", WordKind::Duration},
    KnownWord{"worked", WordKind::Duration},
};

// The accented letters of Portuguese in UTF-8 (after the lead byte 0xC3),
// upper and lower case, and the plain letter each folds to.
char FoldAccented(unsigned char second)
{
    // Looked up by the second byte in its lower-case form, with a linear scan over the short
    // table.
    static constexpr std::array<std::pair<unsigned char, char>, 13> kLower{{{0xA0, 'a'},
                                                                            {0xA1, 'a'},
                                                                            {0xA2, 'a'},
                                                                            {0xA3, 'a'},
                                                                            {0xA7, 'c'},
                                                                            {0xA9, 'e'},
                                                                            {0xAA, 'e'},
                                                                            {0xAD, 'i'},
                                                                            {0xB3, 'o'},
                                                                            {0xB4, 'o'},
                                                                            {0xB5, 'o'},
                                                                            {0xBA, 'u'},
                                                                            {0xBC, 'u'}}};
    // Upper case sits 0x20 below lower case in this block.
    const unsigned char lower = second < 0xA0 ? static_cast<unsigned char>(second + 0x20) : second;
    for (const auto& [code, letter] : kLower) {
        if (code == lower) {
            return letter;
        }
    }
    // Any second byte not in the table gives '\0', which makes Folded reject the word.
    return '\0';
}

// The word in lower case without accents, or empty when it has other letters
// or is longer than any known word.
struct FoldedWord {
    // A fixed buffer, so folding allocates nothing; size counts the letters written.
    std::array<char, kLongestWord> letters{};
    std::size_t size = 0;
    // The view points into this object and is valid only while it lives, which is why ClassifyWord
    // keeps foldedWord as a named local.
    std::string_view View() const { return {letters.data(), size}; }
};

FoldedWord Folded(std::string_view word)
{
    FoldedWord folded;
    for (std::size_t at = 0; at < word.size(); ++at) {
        const auto c = static_cast<unsigned char>(word[at]);
        char plain = '\0';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            // Setting bit 0x20 lowers an ASCII letter: 'E' (0x45) becomes 'e' (0x65).
            plain = static_cast<char>(c | 0x20);
        } else if (c == 0xC3 && at + 1 < word.size()) {
            // The increment consumes the second byte, so a two-byte letter yields one folded
            // letter.
            plain = FoldAccented(static_cast<unsigned char>(word[++at]));
        }
        // A digit, a point, any other multi-byte letter or a letter beyond kLongestWord returns an
        // empty FoldedWord; "ENTRADA" folds to "entrada".
        if (plain == '\0' || folded.size == kLongestWord) {
            return {};
        }
        folded.letters[folded.size++] = plain;
    }
    return folded;
}

bool IsLetterByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Every byte from 0x80 up counts as a letter here, so any UTF-8 sequence stays inside the
    // header word.
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

} // namespace

WordKind ClassifyWord(std::string_view word)
{
    // Each folded letter takes one or two bytes, so a word longer than twice kLongestWord cannot
    // fold; this returns before Folded runs.
    if (word.size() > 2 * kLongestWord) {
        return WordKind::Other;
    }
    const FoldedWord foldedWord = Folded(word);
    const std::string_view folded = foldedWord.View();
    if (folded.empty()) {
        return WordKind::Other;
    }
    // lower_bound needs kKnownWords sorted by folded under the same < as this comparator; an entry
    // out of order would not be found.
    const auto found = std::lower_bound(
        kKnownWords.begin(), kKnownWords.end(), folded, [](const KnownWord& known, std::string_view key) {
            return known.folded < key;
        });
    // The equality test is needed as lower_bound gives the first entry not less than the key:
    // "entr" lands on "entrada" and stays Other.
    return found != kKnownWords.end() && found->folded == folded ? found->kind : WordKind::Other;
}

WordKind ClassifyHeaderCell(std::string_view cell)
{
    std::size_t first = 0;
    // Skips digits, blanks and punctuation before the first letter.
    while (first < cell.size() && !IsLetterByte(cell[first])) {
        ++first;
    }
    std::size_t end = first;
    while (end < cell.size() && IsLetterByte(cell[end])) {
        ++end;
    }
    const std::string_view word = cell.substr(first, end - first);
    const bool digitFollows = end < cell.size() && cell[end] >= '0' && cell[end] <= '9';
    // Only a lone E or S with a digit right after it ("E1", "s2") counts here; "E 1" goes on to
    // ClassifyWord.
    if (digitFollows && (word == "E" || word == "e")) {
        return WordKind::Entry;
    }
    if (digitFollows && (word == "S" || word == "s")) {
        return WordKind::Exit;
    }
    // Two words in one header cell ("Hora entrada") name the column by the
    // one that is known.
    const WordKind kind = ClassifyWord(word);
    // Trace: "Hora entrada" reads "Hora" as Other and recurses on " entrada", which gives Entry.
    // An empty word leaves end at the cell's size and a nonempty one shortens the rest, so the
    // recursion ends.
    if (kind == WordKind::Other && end < cell.size()) {
        return ClassifyHeaderCell(cell.substr(end));
    }
    return kind;
}

} // namespace tarvell
