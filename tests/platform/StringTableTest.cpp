// The program's string table read back from the compiled resources.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "resource.h"

using platform::LoadString;

// The whole text is compared, so a lost carriage return, a trimmed blank or a quote left doubled
// fails the case. "Key frame " without its last blank would not pass.
TEST(StringTable, LongTextsComeBackExactly)
{
    const struct {
        unsigned id;
        const char* text;
    } cases[] = {
        {IDS_SWF_BUFFER_EXCEEDED,
         "Exceeded size of SWF 2 MB output buffer.\r\n\r\nMost likely cause is a very large wav file or a very "
         "large image with a high jpeg quality setting.\r\n\r\nSee Help Index topic entitled Exceeded Swf Buffer "
         "Size for more information."},
        {IDS_SWF_TOO_BIG,
         "The swf file size is greater than 5 MB. This may cause the Flash player to crash or people's computers "
         "to hang. See Help topic entitled Swf Too Big."},
        {IDS_NEGATIVE_GLYPH_HOLDER_COUNT, "Negative reference count for glyph holders. Quit the program."},
        {IDS_POSITION_SET_BY_MOTION_PATH, "Position of the object is set by the motion path."},
        // Trailing blanks are part of the prefixes.
        {IDS_KEY_FRAME_PREFIX, "Key frame "},
        {IDS_FRAME_PREFIX, "frame "},
        {IDS_BLEND_HARDLIGHT, "Hardlight"},
        {IDS_MOTION_PATH_CUBIC, "Cubic"},
        {IDS_BONES_CHANGED,
         "Bones behavior has changed since this file was modified.\r\n\r\nIn the bones editing environment, set "
         "the orientation of the bones."},
        {IDS_ONLY_ZEV_OPEN,
         "Only files with extension .zev can be opened with File > Open. Try one of the Import functions located "
         "under File."},
        {IDS_SCENE, "Scene"},
        // A lone line feed at the end, and doubled quotes in the table.
        {IDS_EXPECT_CLIP_EVENT_NAME,
         "expecting enterFrame, load, unload, data, mouseDown, mouseUp, mouseMove, keyDown, or keyUp\n"},
        {IDS_EXPECT_NAMESPACE, "Expecting \"namespace\" after \"use\""},
        {IDS_EXPECT_SEMICOLON, "expecting a ';'"},
        {IDS_NO_ERRORS, "No errors."},
        {IDS_JS_NO_VARIABLE_TYPES, "variable types are not supported by javascript"},
    };
    // A mismatch is reported with the numeric id, which can be looked up in resource.h, and the
    // loop goes on to the remaining cases.
    for (const auto& c : cases)
        EXPECT_EQ(LoadString(c.id), c.text) << "string " << c.id;
}

// Every id the code names has a text, and no two names share an id.
TEST(StringTable, EveryIdHasOneText)
{
    // The names exist only before preprocessing, so the header is read as text while the test
    // runs. A new IDS_ define is covered without a change here, but the source folder has to be
    // present.
    std::ifstream header(std::string(PELLWICK_SOURCE_DIR) + "/resources/resource.h");
    ASSERT_TRUE(header);
    std::map<unsigned, std::string> names;
    std::string line;
    while (std::getline(header, line)) {
        std::istringstream words(line);
        std::string define, name;
        unsigned id = 0;
        // A line counts when it has the three parts "#define", a name starting with IDS_, and a
        // number. An include guard has no number, so reading id fails and the line is skipped.
        if (!(words >> define >> name >> id) || define != "#define" || !name.starts_with("IDS_"))
            continue;
        // emplace keeps the entry already there when the id is taken, so it->second is the first
        // name and the message can give both.
        auto [it, added] = names.emplace(id, name);
        EXPECT_TRUE(added) << name << " and " << it->second << " share id " << id;
        EXPECT_FALSE(LoadString(id).empty()) << name << " (" << id << ") has no text";
    }
    // Were the header laid out differently, the loop could match nothing and the checks inside it
    // would pass unseen. The lower bound on the count catches that.
    EXPECT_GT(names.size(), 120u);
}
