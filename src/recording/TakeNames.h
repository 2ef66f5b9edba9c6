#pragma once
// How a spoken take's file is named: "<sentence>-<k>.wav", both numbers decimal without
// leading zeros, k the take's number among the sentence's takes (1, 2, ...). QtCore only.

#include <QString>
#include <optional>

namespace lumeport {

QString TakeFileName(int sentence, int take);

// The take's number when `fileName` is the name of a take of `sentence` exactly as
// TakeFileName spells it; nothing for any other name.
std::optional<int> TakeNumberOf(const QString& fileName, int sentence);

} // namespace lumeport
