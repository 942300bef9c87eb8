// Key blocks: "-----BEGIN PRIVATE KEY-----".

#include "secret_tokens.h"

#include "address_forms.h"
#include "secret_values.h"

#include <algorithm>

namespace velkor {
namespace Reports {

namespace {

constexpr std::string_view fence = "----";
constexpr std::size_t longestLabel = 64;

bool isFramed(char c)
{
    return c == ' ' || c == '\t' || c == '>' || c == '|' || c == '\r' || c == '"' || c == '\'' || c == ',' || c == '\\'
        || c == '#' || c == '*';
}

/// The line without quotes of mails, indentation and the quotes of a program.
SecretPlace innerLine(std::string_view text, std::size_t begin, std::size_t end)
{
    while (begin < end && isFramed(text[begin]))
        ++begin;
    while (end > begin && isFramed(text[end - 1]))
        --end;
    if (end - begin >= 2 && text[end - 2] == '\\' && text[end - 1] == 'n') // a text of a program
        end -= 2;
    return {begin, end};
}

bool isLineOfBlock(std::string_view line)
{
    const bool isHeader = line.find(": ") < longestLabel;
    return isHeader || std::all_of(line.begin(), line.end(), [](char c) { return isBase64Character(c) || c == '=' || c == '-' || c == '_'; });
}

/// The lines from \a at on until the end of the block or a line that cannot be in one.
std::size_t addLines(std::string_view text, std::size_t at, std::vector<SecretPlace> &places)
{
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const SecretPlace place = innerLine(text, at, end);
        const std::string_view line = text.substr(place.begin, place.end - place.begin);
        if (line.find(fence) != std::string_view::npos || !isLineOfBlock(line))
            return at;
        if (!line.empty() && !isAlias(line))
            places.push_back(place);
        at = std::min(end + 1, text.size());
    }
    return at;
}

/// Passes over line ends that are written out, "\n", and blanks.
std::size_t passWrittenLineEnds(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        if (text[at] == '\\' && (continuesWith(text, at + 1, "n") || continuesWith(text, at + 1, "r")))
            at += 2;
        else if (text[at] == '\\' || text[at] == ' ')
            ++at;
        else
            break;
    }
    return at;
}

std::size_t withoutWrittenLineEnds(std::string_view text, std::size_t begin, std::size_t end)
{
    while (end > begin) {
        if (end - begin >= 2 && text[end - 2] == '\\' && (text[end - 1] == 'n' || text[end - 1] == 'r'))
            end -= 2;
        else if (text[end - 1] == '\\' || text[end - 1] == ' ')
            --end;
        else
            break;
    }
    return end;
}

/// Adds the rest of a line that holds the whole block, and returns its end.
std::size_t addRestOfLine(std::string_view text, std::size_t begin, std::vector<SecretPlace> &places)
{
    std::size_t end = begin;
    while (end < text.size() && text[end] != '\n' && text[end] != '"' && text[end] != '\'' && text.compare(end, fence.size(), fence) != 0)
        ++end;
    const std::size_t place = withoutWrittenLineEnds(text, begin, end);
    if (place > begin && !isAlias(text.substr(begin, place - begin)))
        places.push_back({begin, place});
    return end;
}

/// Whether nothing but the end of the line, perhaps written as "\n", is at \a at.
bool endsLine(std::string_view text, std::size_t at)
{
    constexpr std::size_t most = 16;
    const std::size_t begin = at;
    while (at < text.size() && at - begin < most && isFramed(text[at]))
        ++at;
    return at == text.size() || text[at] == '\n';
}

} // namespace

bool readKeyBlock(std::string_view text, std::size_t at, std::vector<SecretPlace> &places, std::size_t &end)
{
    if (!continuesWith(text, at, "begin "))
        return false;
    const std::string_view label = text.substr(at, longestLabel);
    const std::size_t labelEnd = label.find(fence);
    if (labelEnd == std::string_view::npos || label.substr(0, labelEnd).find('\n') != std::string_view::npos)
        return false;
    std::size_t begin = at + labelEnd;
    while (characterAt(text, begin) == '-')
        ++begin;
    const std::size_t inner = passWrittenLineEnds(text, begin);
    if (endsLine(text, begin) || endsLine(text, inner))
        end = addLines(text, std::min(std::min(text.find('\n', begin), text.size()) + 1, text.size()), places);
    else
        end = addRestOfLine(text, inner, places);
    return true;
}

} // namespace Reports
} // namespace velkor
