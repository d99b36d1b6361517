#include "bake/tables/ThaiWords.h"

#include <limits>

#include "base/Utf8.h"
#include "engine/text/LineBreaks.h"

namespace vx::bake {
namespace {

constexpr std::u32string_view LEADING_VOWELS = U"เแโใไ";

/// The letters, vowels and tone marks. The marks of repetition and of shortening close a word, which a line may
/// break after.
bool IsThaiLetter(char32_t code) {
    return code >= U'ก' && code <= U'\u0E4E' && code != U'ๆ' && code != U'ฯ';
}

/// Whether a word may end before `index`: not between a consonant and the vowels or tones that it carries, nor after
/// a vowel that is written before its consonant.
bool MayEndBefore(std::u32string_view run, std::size_t index) {
    if (index == 0 || index == run.size()) return true;
    const char32_t code = run[index];
    const bool isCarried = (code >= U'ะ' && code <= U'\u0E3A') || code == U'ๅ' || code >= U'\u0E47';
    return !isCarried && LEADING_VOWELS.find(run[index - 1]) == std::u32string_view::npos;
}

struct Step {
    std::size_t unknown = std::numeric_limits<std::size_t>::max();
    std::size_t words = 0;
    std::size_t from = 0;
    bool isWord = false;

    bool IsBetterThan(const Step& other) const {
        return unknown != other.unknown ? unknown < other.unknown : words < other.words;
    }
};

}  // namespace

ThaiWords::ThaiWords(std::string_view list) {
    for (std::size_t begin = 0; begin < list.size();) {
        const std::size_t end = std::min(list.find('\n', begin), list.size());
        const std::string_view line = list.substr(begin, end - begin);
        const std::u32string words = DecodeUtf8(line.substr(0, line.find('#')));
        for (std::size_t at = 0; at < words.size();) {
            const std::size_t stop = std::min(words.find_first_of(U" \t\r", at), words.size());
            if (stop > at) {
                _words.emplace(words.substr(at, stop - at));
                _longest = std::max(_longest, stop - at);
            }
            at = stop + 1;
        }
        begin = end + 1;
    }
}

std::vector<ThaiWords::Piece> ThaiWords::Split(std::u32string_view run) const {
    // The best way to reach each place in the run: by a word, or by a letter with its marks that no word covers.
    std::vector<Step> best(run.size() + 1);
    best[0].unknown = 0;
    for (std::size_t at = 0; at < run.size(); ++at) {
        if (!MayEndBefore(run, at)) continue;
        const auto reach = [&](std::size_t to, bool isWord) {
            const Step step{best[at].unknown + (isWord ? 0 : to - at), best[at].words + 1, at, isWord};
            if (step.IsBetterThan(best[to])) best[to] = step;
        };
        for (std::size_t length = 1; length <= std::min(_longest, run.size() - at); ++length) {
            if (MayEndBefore(run, at + length) && _words.contains(run.substr(at, length))) reach(at + length, true);
        }
        std::size_t next = at + 1;
        while (!MayEndBefore(run, next)) ++next;
        reach(next, false);
    }

    std::vector<Piece> pieces;
    for (std::size_t at = run.size(); at > 0; at = best[at].from) {
        const Step& step = best[at];
        if (!step.isWord && !pieces.empty() && !pieces.back().isWord) {
            pieces.back().letters = run.substr(step.from, at - step.from + pieces.back().letters.size());
        } else {
            pieces.push_back({run.substr(step.from, at - step.from), step.isWord});
        }
    }
    std::ranges::reverse(pieces);
    return pieces;
}

std::string ThaiWords::MarkBreaks(std::string_view text, std::vector<std::string>& unknown) const {
    const std::u32string codes = DecodeUtf8(text);
    std::u32string marked;
    for (std::size_t begin = 0; begin < codes.size();) {
        if (!IsThaiLetter(codes[begin])) {
            marked += codes[begin++];
            continue;
        }
        if (begin > 0 && (codes[begin - 1] == U'ๆ' || codes[begin - 1] == U'ฯ')) marked += WORD_BREAK;
        std::size_t end = begin;
        while (end < codes.size() && IsThaiLetter(codes[end])) ++end;
        const std::u32string_view run = std::u32string_view(codes).substr(begin, end - begin);
        const std::vector<Piece> pieces = Split(run);
        begin = end;

        std::u32string shown;
        bool isWhole = true;
        for (const Piece& piece : pieces) {
            if (&piece != &pieces.front()) marked += WORD_BREAK;
            marked += piece.letters;
            shown += piece.isWord ? std::u32string(piece.letters) : U"[" + std::u32string(piece.letters) + U"]";
            isWhole &= piece.isWord;
        }
        // A letter by itself, such as an initial, has nothing to break.
        if (!isWhole && run.size() > 1) unknown.push_back(EncodeUtf8(shown));
    }
    return EncodeUtf8(marked);
}

}  // namespace vx::bake
