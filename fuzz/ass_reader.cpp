// A ASS or SSA file of any bytes, decoded as the import decodes subtitles and read as ASS or SSA
// whatever it holds. The cues must come out clean and make sentences in order whose script
// text reads back to the same sentences (SubtitleChecks.h).

#include "AssReader.h"
#include "SubtitleChecks.h"
#include "SubtitleText.h"

using namespace lumeport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = DecodeSubtitleText(fuzz::bytesOf(data, size));
    const QString file = QStringLiteral("fuzz.ass");
    fuzz::checkImportOf(ReadAss(text, file), file, text, std::nullopt);
    return 0;
}
