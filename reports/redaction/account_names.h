// Names of accounts and hosts that stand in no path.
#pragma once

#include "finding.h"

namespace velkor {
namespace Reports {

/// Appends the names in mail addresses ("user@domain"), the user and host of addresses with a password
/// ("ftp://user:...@host/"), and security identifiers ("S-1-5-21-..."). \a isFree: the text is for people.
void findAccountNames(std::string_view text, bool isFree, Findings &findings);

/// Appends what mails say: the hosts after "from" and "by" in "Received:", the names in "From: Name <...>", "To:" and "Cc:", and lines that are a person's
/// name: below "Kind regards," and lines of two or three words with capital letters.
void findMailNames(std::string_view text, Findings &findings);

/// "DOMAIN\user", if one of the two turns out to be known.
struct AccountPair
{
    Finding domain;
    Finding user;
};

void findAccountPairs(std::string_view text, std::vector<AccountPair> &pairs);

} // namespace Reports
} // namespace velkor
