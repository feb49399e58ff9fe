// Resources: case-insensitive lookup under the assets root, refusal of paths that
// leave it, sprites from SVG files, clips and controllers from their data files.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/resources.h"

using namespace purrlo;
namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary folder, with the assets root as a subfolder of it. A test can
// therefore put real files beside the root, in base_, and check that they stay out of reach.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the trailing XXXXXX in place to make a unique folder, so it needs a
        // writable buffer and not a literal.
        std::string tmpl = (fs::temp_directory_path() / "purrlo-res-XXXXXX").string();
        base_ = mkdtemp(tmpl.data());
        root_ = base_ + "/assets";
        fs::create_directories(root_);
        // The root is static state shared by every test in the process, so the old value is read
        // before SetRoot replaces it, and TearDown puts it back.
        savedRoot_ = Resources::root();
        Resources::SetRoot(root_);
        engine_ = std::make_unique<Engine>(std::make_unique<MemoryStore>(), std::make_unique<ManualClock>(), 1);
        // Keeps only trace lines that contain " log ", so the counts in the tests ignore other
        // trace output.
        engine_->trace().sink = [this](const std::string& l) {
            if (l.find(" log ") != std::string::npos) logs_.push_back(l);
        };
    }
    void TearDown() override {
        // The engine goes first because its trace sink captures this fixture and appends to logs_.
        engine_.reset();
        Resources::SetRoot(savedRoot_);
        // With an error_code, remove_all reports failure without throwing, so a leftover folder
        // can't fail a test.
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    // Writes a file under the root, making its parent folders first. The temporary stream closes
    // at the end of the statement, so the text is on disk before the next load; binary mode keeps
    // the bytes as given.
    void Put(const std::string& rel, const std::string& text) {
        fs::path p = fs::path(root_) / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Counts matching lines, not occurrences: each comparison adds 0 or 1.
    int LogsContaining(const std::string& s) const {
        int n = 0;
        for (auto& l : logs_) n += l.find(s) != std::string::npos;
        return n;
    }

    std::string base_, root_, savedRoot_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> logs_;
};

TEST_F(ResourcesTest, ResolvesPathsWithoutRegardToCase) {
    Put("LokIksOksMasterMind/Engleski.xml", "<jezik/>");
    Put("Odela/Textura3.svg", "<svg/>");
    Put("Odela/textura3.txt", "other");
    // These twins need a case-sensitive file system; elsewhere the second Put would overwrite the
    // first.
    Put("art/Bed.svg", "upper");
    Put("art/bed.svg", "lower");
    Put("anim/cat.controller.xml", "<controller/>");
    Put("Folder.xml/inner.txt", "a folder named like a file");

    // want is the on-disk spelling relative to the root, or nullptr when nothing may be found.
    struct Case { const char* ask; std::initializer_list<const char*> exts; const char* want; } cases[] = {
        {"lokiksoksmastermind/Engleski", {".xml", ".txt"}, "LokIksOksMasterMind/Engleski.xml"},
        {"LOKIKSOKSMASTERMIND/ENGLESKI.XML", {}, "LokIksOksMasterMind/Engleski.xml"},
        {"odela/Textura3", {".svg"}, "Odela/Textura3.svg"},
        {"odela/Textura3", {".txt", ".svg"}, "Odela/textura3.txt"},  // extensions in the order given
        {"art/bed.svg", {}, "art/bed.svg"},                       // the exact name wins over a case twin
        {"art/Bed", {".svg"}, "art/Bed.svg"},
        {"anim/cat.controller", {".xml"}, "anim/cat.controller.xml"},
        {"./art//bed.svg", {}, "art/bed.svg"},
        {"odela/Textura4", {".svg"}, nullptr},
        {"nowhere/Engleski", {".xml"}, nullptr},
        {"Odela", {}, nullptr},                // a folder is not a resource
        {"folder", {".xml"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ask);
        auto got = Resources::Resolve(c.ask, c.exts);
        if (!c.want) {
            // The message dereferences got only when the check fails, which is exactly when it
            // holds a value.
            EXPECT_FALSE(got.has_value()) << *got;
            continue;
        }
        // Must be an ASSERT, since the next line dereferences got.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(fs::relative(*got, root_).generic_string(), c.want);
    }
    EXPECT_EQ(Resources::LoadText("lokiksoksmastermind/engleski"), "<jezik/>");
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    // The target really exists, so an empty result below means the path was refused and not merely
    // that the file was missing.
    std::ofstream(base_ + "/secret.txt") << "outside";
    Put("Lokalizacija/Engleski.xml", "<x/>");
    const std::string absolute = base_ + "/secret.txt";
    // absolute goes in as c_str() because a braced list needs one element type, and the literals
    // decay to const char*.
    for (const std::string p : {"../secret.txt", "../secret", "Lokalizacija/../../secret.txt", "/etc/passwd",
                                absolute.c_str(), "..\\secret.txt", "", "..", "."}) {
        SCOPED_TRACE(p);
        // Offering .txt matters for "../secret", which would otherwise miss secret.txt for want of
        // an extension.
        EXPECT_FALSE(Resources::Resolve(p, {".txt"}).has_value());
        EXPECT_FALSE(Resources::LoadText(p).has_value());
    }
    EXPECT_GE(LogsContaining("refused"), 1);
}

// Asks for the same missing paths three times: each round must give null again, but the log may
// grow only on the first.
TEST_F(ResourcesTest, MissingResourcesAreNullAndLoggedOncePerPath) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Resources::LoadText("Lokalizacija/Klingonski").has_value());
        EXPECT_EQ(Resources::LoadSprite("Odela/Textura99"), nullptr);
        EXPECT_EQ(Resources::LoadClip("anim/nothing"), nullptr);
        EXPECT_EQ(Resources::LoadController("anim/nothing.controller"), nullptr);
        EXPECT_EQ(Resources::LoadSound("sounds/nothing"), nullptr);
    }
    EXPECT_EQ(LogsContaining("Lokalizacija/Klingonski"), 1);
    EXPECT_EQ(LogsContaining("Odela/Textura99"), 1);
    // The closing quote ends the path, so a line about "anim/nothing.controller" isn't counted
    // here.
    EXPECT_EQ(LogsContaining("anim/nothing\""), 1);
}

// A sprite is named by its path under the assets root however the root is written.
TEST_F(ResourcesTest, ASpriteIsNamedByItsPathUnderTheRoot) {
    Put("art/home/Bed.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='15'/>");
    // The last spelling climbs out of base_ and comes back in by its own folder name, so stripping
    // the root as a plain text prefix would not be enough.
    for (const std::string& root : {root_, root_ + "/", root_ + "//", root_ + "/.", base_ + "/../" + fs::path(base_).filename().string() + "/assets"}) {
        Resources::SetRoot(root);
        Sprite bed = Resources::LoadSprite("art/HOME/bed");
        ASSERT_TRUE(bed) << root;
        EXPECT_EQ(bed->path, "art/home/Bed.svg") << root;
    }
}

TEST_F(ResourcesTest, SpritesReadTheirSvgSizeAndAreShared) {
    Put("art/home/Bed.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='150'><rect width='300' height='150'/></svg>");
    Put("art/viewbox.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 32'><circle r='5'/></svg>");
    Put("art/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10'");
    Put("art/notsvg.svg", "just text");

    Sprite bed = Resources::LoadSprite("art/home/bed");
    ASSERT_TRUE(bed);
    EXPECT_FLOAT_EQ(bed->widthPx, 300);
    EXPECT_FLOAT_EQ(bed->heightPx, 150);
    EXPECT_EQ(bed->path, "art/home/Bed.svg");
    EXPECT_NE(bed->svgData.find("<rect"), std::string::npos);
    // 300 x 150 pixels giving 3 x 1.5 units means 100 pixels per unit when no second argument is
    // passed.
    EXPECT_EQ(bed->worldSize(), Vec2(3.f, 1.5f));
    EXPECT_EQ(Resources::LoadSprite("ART/home/BED.svg"), bed);  // one asset per file

    // At 50 pixels per unit the same file measures 300/50 = 6 by 150/50 = 3. The earlier bed must
    // keep its own scale, as the renderer check below still expects 3 x 1.5 from it.
    Sprite big = Resources::LoadSprite("art/home/bed", 50);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->worldSize(), Vec2(6.f, 3.f));

    // With no width or height attributes, the size comes from the last two viewBox numbers, 64 and
    // 32.
    Sprite vb = Resources::LoadSprite("art/viewbox");
    ASSERT_TRUE(vb);
    EXPECT_FLOAT_EQ(vb->widthPx, 64);
    EXPECT_FLOAT_EQ(vb->heightPx, 32);

    EXPECT_EQ(Resources::LoadSprite("art/broken"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("art/notsvg"), nullptr);
    EXPECT_EQ(LogsContaining("art/broken"), 1);

    SpriteRenderer sr;
    sr.sprite = bed;
    EXPECT_EQ(sr.worldSize(), Vec2(3.f, 1.5f));
    // A size set on the renderer replaces the one derived from the sprite.
    sr.size = {1, 2};
    EXPECT_EQ(sr.worldSize(), Vec2(1.f, 2.f));
}

// Clip names in a controller are looked up beside the controller file, so 'idle' finds
// anim/Cat/idle.xml. A state whose clip is missing doesn't stop the controller from loading; that
// clip is just absent from the map.
TEST_F(ResourcesTest, ControllersBringTheirClipsFromTheirFolder) {
    Put("anim/Cat/idle.xml",
        "<clip name='idle' length='1' loop='true'><track property='scale'><key t='0' v='1 1 1'/></track></clip>");
    Put("anim/Cat/cat.controller.xml",
        "<controller><param name='MackaAnimacija' type='int' default='1'/>"
        "<state name='idle' clip='idle' default='true'/><state name='sad' clip='missing_clip'/></controller>");
    ControllerPtr c = Resources::LoadController("anim/cat/cat.controller");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->clips.count("idle"), 1u);
    EXPECT_TRUE(c->clips.at("idle")->loop);
    EXPECT_EQ(c->clips.count("missing_clip"), 0u);
    // Comparing pointers shows that another spelling, with the extension written out, reaches the
    // same shared object.
    EXPECT_EQ(Resources::LoadController("anim/CAT/cat.controller.xml"), c);
    EXPECT_EQ(Resources::LoadClip("anim/cat/idle"), c->clips.at("idle"));
}

TEST_F(ResourcesTest, SoundsAreSynthesisedOnceFromTheirDescriptions) {
    // Two folders that differ only in case: the file is found in either.
    Put("sounds/Home/Click.xml",
        "<sound name='click' length='0.1' gain='0.5'><voice wave='sine' from='440' to='440' at='0' dur='0.1'/></sound>");
    Put("sounds/home/broken.xml", "<sound");
    // sounds/home exists under exactly this name but holds only broken.xml, so the lookup must go
    // on to sounds/Home instead of stopping at the first matching folder.
    ClipRef click = Resources::LoadSound("sounds/home/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "click");
    // Must come before length(), which triggers the synthesis and fills pcm.
    EXPECT_TRUE(click->empty());  // loading a scene synthesises nothing ...
    EXPECT_NEAR(click->length(), 0.1f, 0.01f);  // ... the first need does, once
    EXPECT_EQ(click->pcm, SynthesizeClip(
        "<sound name='click' length='0.1' gain='0.5'><voice wave='sine' from='440' to='440' at='0' dur='0.1'/></sound>",
        "x")->pcm);
    EXPECT_FALSE(click->pcm.empty());
    EXPECT_EQ(Resources::LoadSound("SOUNDS/home/click.xml"), click);
    // Malformed XML already fails at load, unlike a well-formed description that can't be
    // synthesised, which the next test covers.
    EXPECT_EQ(Resources::LoadSound("sounds/home/broken"), nullptr);
}

TEST_F(ResourcesTest, SoundsBakedAheadArePlayableAtOnceAndOnlyMadeOnce) {
    Put("sounds/a.xml", "<sound name='a' length='0.2'><voice wave='saw' from='220' to='440' at='0' dur='0.2'/></sound>");
    Put("sounds/b.xml", "<sound name='b' length='0.3'><noise color='pink' at='0' dur='0.3'/></sound>");
    // A sound that reads as XML but does not synthesise is left out when first needed.
    Put("sounds/odd.xml", "<sound name='odd' length='-1'><voice wave='nope'/></sound>");
    // Static switch: turned on before the loads it should affect and off again straight after, so
    // later tests load without baking.
    Resources::BakeSoundsAhead(true);
    ClipRef a = Resources::LoadSound("sounds/a"), b = Resources::LoadSound("sounds/b");
    ClipRef odd = Resources::LoadSound("sounds/odd");
    Resources::BakeSoundsAhead(false);
    // odd is non-null here too, because its failure only shows when the samples are needed.
    ASSERT_TRUE(a && b && odd);
    GameObject& o = engine_->world().Create("speaker");
    auto& src = o.Add<AudioSource>();
    src.clip = b;
    src.Play();  // waits for the baker if it is still at work on this clip
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(a->length(), 0.2f, 0.01f);
    // Remembers the buffer's address; a second synthesis in Ready() would be likely to replace the
    // buffer and move it.
    const int16_t* first = b->pcm.data();
    b->Ready();
    EXPECT_EQ(b->pcm.data(), first);
    src.clip = odd;
    src.Play();
    // A clip that yields no samples leaves the source stopped and reports length 0.
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(odd->length(), 0.f);
}

}  // namespace
