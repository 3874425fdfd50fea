// The program's string table read back from the compiled resources.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "resource.h"

using platform::LoadString;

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
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadString(c.id), c.text) << "string " << c.id;
}

// Every id the code names has a text, and no two names share an id.
TEST(StringTable, EveryIdHasOneText)
{
    std::ifstream header(std::string(PELLWICK_SOURCE_DIR) + "/resources/resource.h");
    ASSERT_TRUE(header);
    std::map<unsigned, std::string> names;
    std::string line;
    while (std::getline(header, line)) {
        std::istringstream words(line);
        std::string define, name;
        unsigned id = 0;
        if (!(words >> define >> name >> id) || define != "#define" || !name.starts_with("IDS_"))
            continue;
        auto [it, added] = names.emplace(id, name);
        EXPECT_TRUE(added) << name << " and " << it->second << " share id " << id;
        EXPECT_FALSE(LoadString(id).empty()) << name << " (" << id << ") has no text";
    }
    EXPECT_GT(names.size(), 40u);
}
