/*
 * Checks how values are kept on the device, from the encrypted entries up to arrays, long numbers
 * and dates. ZPlayerPrefs encrypts both name and value and keeps the result in preferences(), the
 * raw store, which the tests read directly to see what was really written. PlayerPrefsX and Util
 * pack richer types into such entries and must get the same values back. Much of the checking
 * concerns input that is plain, damaged or impossible to encrypt, where a defined fallback is
 * expected.
 */
#include "engine/storage/preferences.h"
#include "foundation/storage/player_prefs_x.h"
#include "foundation/storage/store_secrets.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/util.h"
#include "support/fixtures.h"

#include <cstdlib>
#include <fstream>
#include <locale>

namespace bristlow {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

using EncryptedStore = SceneTest;
using TypedValues = SceneTest;
using SavedDates = SceneTest;

// Made with `openssl kdf ... PBKDF2` and `openssl enc -des-cbc` from the secrets in assets/config.json.
// Should these change, players' save files can no longer be read.
TEST_F(EncryptedStore, WritesWhatOpenSslDoes)
{
    ZPlayerPrefs::SetInt("DIAMONDS", 7);
    ZPlayerPrefs::SetInt("DIAMONDS", 1240);
    // One entry is left after two writes, because the same name encrypts to the same text. Both
    // texts share their first 20 Base64 characters, or 15 bytes. DIAMONDS fills an 8-byte DES
    // block, so padding adds another and 16 bytes follow; 1240 needs one block.
    EXPECT_EQ(preferences().entries(),
              (SavedEntries{{"aDRuZGxlYmFyLVR3MXJs41SH072nIQAbMO8Tlaak7g==", "aDRuZGxlYmFyLVR3MXJsUR/b2iO9n7Y="}}));
    EXPECT_EQ(ZPlayerPrefs::Decrypt("aDRuZGxlYmFyLVR3MXJsYajfcQVH3pJmdmBXTHw/k3XS0LhgnsRp"), "Moustache – 12 cm");
}

TEST_F(EncryptedStore, EncryptsATextTheSameWhateverCameBefore)
{
    const std::string moustache = "Moustache – 12 cm";
    // The earlier texts are chosen around the 8-byte block: the same 19 bytes, a longer text,
    // exactly 16 bytes, 9 bytes and a single one. Chaining state or leftover bytes carried from
    // one call to the next would change the result below.
    for (const std::string& before :
         {moustache, moustache + " and growing", moustache.substr(0, 16), moustache.substr(0, 9), std::string("x")}) {
        EXPECT_EQ(ZPlayerPrefs::Decrypt(*ZPlayerPrefs::Encrypt(before)), before);
        EXPECT_EQ(ZPlayerPrefs::Encrypt(moustache), "aDRuZGxlYmFyLVR3MXJsYajfcQVH3pJmdmBXTHw/k3XS0LhgnsRp") << before;
    }
}

TEST_F(EncryptedStore, TellsAnEmptyValueFromAMissingOne)
{
    EXPECT_EQ(ZPlayerPrefs::GetString("name", "nobody"), "nobody");
    EXPECT_EQ(ZPlayerPrefs::GetInt("name", 3), 3);
    EXPECT_THAT(preferences().entries(), IsEmpty());

    ZPlayerPrefs::SetString("name", "");
    EXPECT_EQ(ZPlayerPrefs::GetString("name", "nobody"), "");
    EXPECT_TRUE(ZPlayerPrefs::HasKey("name"));

    // This plain entry lies beside the encrypted one. DeleteKey has to remove both, or the next
    // read would take the plain one over and bring the key back.
    preferences().setString("name", "plain");
    ZPlayerPrefs::DeleteKey("name");
    EXPECT_THAT(preferences().entries(), IsEmpty());
}

TEST_F(EncryptedStore, TakesOverPlainEntries)
{
    preferences().setInt("count", 12);
    preferences().setFloat("ratio", 0.25f);
    preferences().setString("name", "Bristlow");
    preferences().setString("mistyped", "12");

    for (int read = 0; read < 2; ++read) {
        EXPECT_TRUE(ZPlayerPrefs::HasKey("count"));
        EXPECT_EQ(ZPlayerPrefs::GetInt("count"), 12);
        EXPECT_EQ(ZPlayerPrefs::GetFloat("ratio"), 0.25f);
        EXPECT_EQ(ZPlayerPrefs::GetString("name"), "Bristlow");
        // The plain "12" is a text and no integer, so the first read falls back to 5 and stores
        // it. The second read passes 6 and still gets 5.
        EXPECT_EQ(ZPlayerPrefs::GetInt("mistyped", 5 + read), 5);
    }
    for (const char* key : {"count", "ratio", "name", "mistyped"})
        EXPECT_FALSE(preferences().has(key)) << key;
}

TEST_F(EncryptedStore, AWriteReplacesAPlainEntryThatWasNeverRead)
{
    preferences().setInt("best", 12);
    ZPlayerPrefs::SetInt("best", 90);
    EXPECT_EQ(ZPlayerPrefs::GetInt("best"), 90);
}

TEST_F(EncryptedStore, ForgettingTheNamesKeepsEveryEntry)
{
    ZPlayerPrefs::SetInt("wallet", 10);
    ZPlayerPrefs::SetString("name", "Bristlow");
    ZPlayerPrefs::SetInt("spare", 1);
    const std::size_t entries = preferences().entries().size();

    // The calls that follow must encrypt their names afresh and still reach the existing entries.
    // Three were written and one is deleted, so two have to remain.
    ZPlayerPrefs::forgetEncryptedNames();
    EXPECT_EQ(ZPlayerPrefs::GetInt("wallet"), 10);
    ZPlayerPrefs::forgetEncryptedNames();
    ZPlayerPrefs::SetString("name", "Mr. Bristlow");
    ZPlayerPrefs::forgetEncryptedNames();
    ZPlayerPrefs::DeleteKey("spare");

    EXPECT_EQ(ZPlayerPrefs::GetString("name"), "Mr. Bristlow");
    EXPECT_FALSE(ZPlayerPrefs::HasKey("spare"));
    // Written again under the same name, not beside it.
    EXPECT_EQ(preferences().entries().size(), entries - 1);
}

TEST_F(EncryptedStore, HandsBackWhatDoesNotDecrypt)
{
    const std::string vector = "aDRuZGxlYmFyLVR3MXJs";
    for (const std::string& damaged : {std::string("not Base64!"), vector, vector + "AAAA", vector + "AAAAAAAAAAA="}) {
        // Only the value is damaged, so the entry is found and decryption fails: on text that is
        // not Base64, on no cipher text, on 3 bytes instead of a block, and on a full block of 8
        // bytes.
        preferences().setString(*ZPlayerPrefs::Encrypt("key"), damaged);
        EXPECT_EQ(ZPlayerPrefs::GetString("key"), damaged);
        EXPECT_EQ(ZPlayerPrefs::GetInt("key", -1), -1);
    }
}

TEST_F(EncryptedStore, SpellsNumbersOneWay)
{
    // Seven significant digits are kept. 1/3 becomes 0.3333333, which may read back as a
    // neighbouring float, so the comparison below allows a small difference.
    for (const auto& [value, text] :
         {std::pair{12.5f, "12.5"}, {1e10f, "1E+10"}, {1.f / 3, "0.3333333"}, {-4.f, "-4"}}) {
        ZPlayerPrefs::SetFloat("key", value);
        EXPECT_EQ(ZPlayerPrefs::GetString("key"), text);
        EXPECT_FLOAT_EQ(ZPlayerPrefs::GetFloat("key"), value);
    }
    // White space around the number and a single sign are accepted. 2147483648 is one more than
    // the largest int and gives the default instead of wrapping round.
    for (const auto& [text, value] :
         {std::pair{" +42\n", 42}, {"-7", -7}, {"abc", -1}, {"1.5", -1}, {"+-2", -1}, {"2147483648", -1}}) {
        ZPlayerPrefs::SetString("key", text);
        EXPECT_EQ(ZPlayerPrefs::GetInt("key", -1), value) << text;
    }
}

TEST_F(EncryptedStore, IgnoresADecimalCommaLocale)
{
    const TemporaryFolder locales;
    ASSERT_EQ(std::system(("localedef -i de_DE -f ISO-8859-1 " + (locales.path() / "de_DE").string()).c_str()), 0);
    setenv("LOCPATH", locales.path().c_str(), 1);
    const std::locale before = std::locale::global(std::locale("de_DE"));
    unsetenv("LOCPATH");
    // Proves that the German locale is in force; otherwise the checks below would pass even for
    // code that obeys the locale.
    EXPECT_EQ(std::to_string(0.5), "0,500000");

    ZPlayerPrefs::SetFloat("key", 1234.5f);
    EXPECT_EQ(ZPlayerPrefs::GetString("key"), "1234.5");
    EXPECT_EQ(ZPlayerPrefs::GetFloat("key"), 1234.5f);
    // The global locale belongs to the whole process, so later tests would otherwise print decimal
    // commas.
    std::locale::global(before);
}

// Reports failure from encrypt, decrypt and fromBase64: the empty braces there make an optional
// without a value, not an empty text.
class BrokenCipher : public Cipher {
    Key deriveKey(std::string_view, std::string_view, unsigned) override { return {}; }
    std::optional<std::string> encrypt(const Key&, std::string_view, std::string_view) override { return {}; }
    std::optional<std::string> decrypt(const Key&, std::string_view, std::string_view) override { return {}; }
    std::string toBase64(std::string_view) override { return {}; }
    std::optional<std::string> fromBase64(std::string_view) override { return {}; }
};

TEST_F(EncryptedStore, KeepsTheOldEntryWhenEncryptionFails)
{
    ZPlayerPrefs::SetInt("wallet", 10);
    preferences().setInt("old", 3);
    step();
    const SavedEntries before = preferences().entries();
    const std::shared_ptr<Cipher> working = std::exchange(ports().cipher, std::make_shared<BrokenCipher>());
    restartEngine();

    EXPECT_FALSE(ZPlayerPrefs::SetInt("wallet", 99));
    EXPECT_FALSE(PlayerPrefsX::SetBool("flag", true));
    // A plain entry that cannot be encrypted is still readable and stays where it is.
    EXPECT_EQ(ZPlayerPrefs::GetInt("old"), 3);
    EXPECT_EQ(preferences().entries(), before);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("wallet"), HasSubstr("flag"), HasSubstr("old")));

    // No trace of the failure is kept for the next try.
    ports().cipher = working;
    restartEngine();
    EXPECT_TRUE(PlayerPrefsX::SetBool("flag", true));
    EXPECT_TRUE(preferences().has(*ZPlayerPrefs::Encrypt("flag")));
}

TEST(StoreSecrets, NameTheSettingThatIsWrong)
{
    EXPECT_THAT([] { StoreSecrets("short", "123456789012345"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("storePassword")));
    // The é takes two bytes in UTF-8, so this salt has 14 characters in 15 bytes. It must be
    // refused although the salt above has as many bytes.
    EXPECT_THAT([] { StoreSecrets("12345678901234", "1234567890123é"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("storeSalt")));
}

TEST(SaveFileOnDisk, ShowsNeitherKeysNorValues)
{
    const TemporaryFolder folder;
    {
        Simulation simulation({.dataFolder = folder.path()});
        ZPlayerPrefs::SetString("SECRET_KEY", "secret value");
        preferences().setString("PLAIN_KEY", "plain value");
        simulation.step();
    }
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::ifstream file(entry.path(), std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(file), {});
    }
    // Finding the plain value proves that the files were written and can be searched. Without it
    // the two checks below would pass on an empty folder.
    EXPECT_THAT(bytes, HasSubstr("plain value"));
    EXPECT_THAT(bytes, Not(HasSubstr("SECRET_KEY")));
    EXPECT_THAT(bytes, Not(HasSubstr("secret value")));
}

TEST_F(TypedValues, KeepTheirStoredForms)
{
    PlayerPrefsX::SetFloatArray("floats", {1, -2.5f}, false);
    EXPECT_EQ(preferences().getString("floats"), "AAAAgD8AACDA");
    EXPECT_THAT(PlayerPrefsX::GetFloatArray("floats", false), ElementsAre(1, -2.5f));

    PlayerPrefsX::SetStringArray("texts", {"ab", "", "c"});
    // The 4 bytes before the bar are one leading byte and the lengths 2, 0 and 1. The texts follow
    // joined together, so only the lengths tell where each ends.
    EXPECT_EQ(ZPlayerPrefs::GetString("texts"), "AwIAAQ==|abc");
    EXPECT_THAT(PlayerPrefsX::GetStringArray("texts", false), IsEmpty());

    // A long is kept as two ints. 0x80000000 sets the top bit of the low half, which would spill
    // into the high half if widened with its sign. The last value leaves 0 and 1 for the checks
    // after the loop.
    for (const std::int64_t value : {-1L, 0x8000'0000L, INT64_MIN, 0x1'0000'0000L}) {
        PlayerPrefsX::SetLong("long", value);
        EXPECT_EQ(PlayerPrefsX::GetLong("long"), value);
    }
    EXPECT_EQ(ZPlayerPrefs::GetInt("long_lowBits", -1), 0);
    EXPECT_EQ(ZPlayerPrefs::GetInt("long_highBits"), 1);

    EXPECT_TRUE(PlayerPrefsX::GetBool("flag", true));
    ZPlayerPrefs::SetInt("flag", 2);
    EXPECT_FALSE(PlayerPrefsX::GetBool("flag", true));
}

TEST_F(TypedValues, MeasureTextsInUtf16Units)
{
    // Each length has to fit in one byte. The texts measure 4, 0, 1 and 253 + 2 = 255 units, the
    // largest that fits. The bar inside the first must not be taken for the one that ends the
    // header.
    const std::vector<std::string> texts{"é|🎩", "", "中", std::string(253, 'x') + "🎩"};
    EXPECT_TRUE(PlayerPrefsX::SetStringArray("texts", texts));
    EXPECT_THAT(ZPlayerPrefs::GetString("texts"), testing::StartsWith("AwQAAf8=|"));

    // 254 + 2 = 256 units no longer fit, so the array is refused and the one saved before stays.
    EXPECT_FALSE(PlayerPrefsX::SetStringArray("texts", {std::string(254, 'x') + "🎩"}));
    EXPECT_EQ(PlayerPrefsX::GetStringArray("texts"), texts);
}

TEST_F(TypedValues, ReadDamagedArraysAsEmpty)
{
    // Not Base64, a cut float, the wrong type, no header, cut texts, and a length that splits a character.
    for (const char* damaged : {"", "?!", "AAAAgD8A", "AwAAAAA=", "AAE=|a", "|abc", "AwIAAQ==|ab", "AwEB|🎩"}) {
        ZPlayerPrefs::SetString("key", damaged);
        EXPECT_THAT(PlayerPrefsX::GetFloatArray("key"), IsEmpty()) << damaged;
        EXPECT_THAT(PlayerPrefsX::GetStringArray("key"), IsEmpty()) << damaged;
    }
}

TEST_F(SavedDates, KeepTheInstantAcrossTimeZones)
{
    // Two in the morning, two hours ahead of UTC, is midnight UTC. Five hours behind UTC, that
    // same instant is 19:00 on the day before.
    device().offset = 2h;
    Util::saveDate(DateTime::of(2000, 1, 1, 2h), "date");
    EXPECT_EQ(ZPlayerPrefs::GetString("date"), "-8592549220854775808");
    EXPECT_EQ(Util::getDate("date"), DateTime::of(2000, 1, 1, 2h));

    device().offset = -5h;
    EXPECT_EQ(Util::getDate("date"), DateTime::of(1999, 12, 31, 19h));
}

TEST_F(SavedDates, CountAsNeverSavedWhenDamaged)
{
    EXPECT_EQ(Util::getDate("date"), DateTime::latest());
    // A damaged date gives the same answer as one that was never saved. -1 is a readable number
    // but no accepted date, and the last text exceeds 64 bits.
    for (const char* damaged : {"", "yesterday", "-1", "99999999999999999999"}) {
        ZPlayerPrefs::SetString("date", damaged);
        EXPECT_EQ(Util::getDate("date"), DateTime::latest()) << damaged;
    }
}

} // namespace
} // namespace bristlow
