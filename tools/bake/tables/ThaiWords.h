#pragma once

#include <set>
#include <string>
#include <vector>

namespace vx::bake {

/// The words of Thai, which puts no spaces between them. The game breaks its lines only at spaces and at the
/// WORD_BREAK that the bake puts between the words that it finds.
class ThaiWords {
public:
    /// One word or more a line, apart by spaces. '#' starts a comment.
    explicit ThaiWords(std::string_view list);

    /// The text with a WORD_BREAK between each two words of its Thai. Letters that no word covers are kept together,
    /// and their run, unless it is one letter, is added to `unknown` with them in brackets.
    std::string MarkBreaks(std::string_view text, std::vector<std::string>& unknown) const;

private:
    struct Piece {
        std::u32string_view letters;
        /// Else letters that no word covers.
        bool isWord;
    };

    /// A run of Thai letters into as few words as the list allows, with as few letters as it can left over.
    std::vector<Piece> Split(std::u32string_view run) const;

    std::set<std::u32string, std::less<>> _words;
    std::size_t _longest = 0;
};

}  // namespace vx::bake
