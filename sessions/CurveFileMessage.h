#pragma once

#include <QString>

namespace radovezu::model {
struct CurveFileError;
}

namespace radovezu::sessions {

// What a session window tells the user when its curve file could not be used, in the
// user's language: "The curve file "/home/ann/plot.dat" could not be read: line 3 is
// cut off." The reasons a file operation is known to fail for are worded by the
// program's catalogue, any other as the system words it. The path stands apart from the
// sentence between U+2068 and U+2069, so that its characters cannot reorder it.
QString curveFileMessage(const model::CurveFileError &error);

} // namespace radovezu::sessions
