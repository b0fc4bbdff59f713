// Any bytes as a saved entry, under each layer of wrapping, read back as every type.
#include "engine/engine.h"
#include "foundation/storage/player_prefs_x.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/util.h"
#include "platform/nettle_cipher.h"
#include "workbench/simulated_ports.h"

namespace bristlow {
namespace {

constexpr const char* KEY = "key";

// The values are dropped: a run fails only if a reader crashes or lets an exception out.
void readAsEveryType()
{
    PlayerPrefsX::GetFloatArray(KEY, false);
    PlayerPrefsX::GetStringArray(KEY, false);
    PlayerPrefsX::GetFloatArray(KEY);
    PlayerPrefsX::GetStringArray(KEY);
    PlayerPrefsX::GetBool(KEY);
    ZPlayerPrefs::GetInt(KEY);
    ZPlayerPrefs::GetFloat(KEY);
    ZPlayerPrefs::GetString(KEY);
    Util::getDate(KEY).date();
}

void fuzz(const std::string& bytes)
{
    // Built afresh for each input with its save file in memory, so that no entry of one input is
    // there for the next.
    const Engine engine({.saveFile = std::make_shared<MemorySaveFile>(),
                         .device = std::make_shared<SimulatedDevice>(),
                         .cipher = makeNettleCipher()});
    // Also as base64, so that a reader which decodes that first gets the same bytes behind it.
    for (const std::string& value : {bytes, ports().cipher->toBase64(bytes)}) {
        preferences().setString(KEY, value);
        readAsEveryType();
        // The key is encrypted here but the value is not, unlike in the SetString call below.
        preferences().setString(ZPlayerPrefs::Encrypt(KEY).value(), value);
        readAsEveryType();
        ZPlayerPrefs::SetString(KEY, value);
        readAsEveryType();
    }
}

} // namespace
} // namespace bristlow

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    bristlow::fuzz({data, size});
    return 0;
}
