// Any bytes as rich text: the result must be valid UTF-8, covered by its runs without a gap.
#include "engine/text/markup.h"

#include <glib.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const bristlow::StyledText styled = bristlow::parseMarkup({data, size}, {});
    std::size_t covered = 0;
    for (const bristlow::TextRun& run : styled.runs) {
        if (run.begin != covered || run.end <= run.begin || !(run.style.scale > 0))
            std::abort();
        covered = run.end;
    }
    if (covered != styled.text.size() || !g_utf8_validate_len(styled.text.data(), styled.text.size(), nullptr))
        std::abort();
    return 0;
}
