/*
 * Checks the two kinds of text node: LabelAtlas, which cuts characters out of a strip of equal
 * cells, and Label, which draws text into a picture of its own. Strip labels are judged by the
 * quads they add to a DrawList, font labels mostly by their content size and by where the covered
 * pixels lie in their texture. Font sizes are compared with each other or within a tolerance, not
 * with exact glyph widths.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"

using namespace engine;
using resourcetest::ResourceTest;

namespace {

class Labels : public ResourceTest {
  protected:
    // A digit strip: ten 16 x 22 cells, "0" to "9".
    void SetUp() override {
        ResourceTest::SetUp();
        writeSolidPng("all/lab_gold.png", 160, 22);
    }
    // Draws the node alone into a local list, with no scene needed. The quads are copied out
    // because the list ends with the function.
    static std::vector<Quad> quadsOf(Node* node) {
        DrawList list;
        node->visit(list, AffineTransform::IDENTITY);
        return {list.quads().begin(), list.quads().end()};
    }
    // Mean column of the covered pixels of a label's picture.
    static double inkCentreX(const Label* label) {
        const Texture* texture = label->getTexture();
        const auto& px = texture->getPixels();
        double sum = 0, weight = 0;
        for (int y = 0; y < texture->getHeight(); ++y)
            for (int x = 0; x < texture->getWidth(); ++x) {
                // Pixels are four bytes each with alpha last. Weighting by alpha lets a
                // half-covered edge pixel count for half.
                const double a = px[(static_cast<std::size_t>(y) * texture->getWidth() + x) * 4 + 3];
                sum += a * x;
                weight += a;
            }
        // A picture without covered pixels has no mean column; -1 makes the "greater than 0"
        // checks fail for it.
        return weight > 0 ? sum / weight : -1;
    }
};

// The width counts every character, the quads only those with a cell. The strip has 160 / 16 = 10
// cells starting at '0', so ':' would be cell 10, just past the right edge, and '/' would be cell
// -1.
TEST_F(Labels, AGlyphStripLabelIsAsWideAsItsCharacters) {
    struct Case {
        const char* text;
        Size size;
        std::size_t quads;
    } const cases[] = {
        {"0", Size(16, 22), 1},   {"12345", Size(80, 22), 5}, {"", Size(0, 22), 0},
        {"9:9", Size(48, 22), 2}, // ':' follows '9' but the strip has no cell for it
        {"a-/", Size(48, 22), 0},
    };
    for (const Case& c : cases) {
        LabelAtlas* label = LabelAtlas::create(c.text, "all/lab_gold.png", 16, 22, '0');
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        const std::vector<Quad> quads = quadsOf(label);
        EXPECT_EQ(quads.size(), c.quads) << c.text;
        for (const Quad& quad : quads) {
            for (const Vertex& v : quad.v) {
                EXPECT_GE(v.u, 0.0f) << c.text;
                EXPECT_LE(v.u, 1.0f) << c.text << ": drawn from outside the picture";
            }
        }
    }
}

TEST_F(Labels, EachCharacterShowsItsCell) {
    LabelAtlas* label = LabelAtlas::create("07", "all/lab_gold.png", 16, 22, '0');
    const std::vector<Quad> quads = quadsOf(label);
    ASSERT_EQ(quads.size(), 2u);
    // '7' is the cell starting at pixel 7 * 16 = 112, and 112 / 160 = 0.7. As the second character
    // it stands one cell width, 16, to the right.
    EXPECT_FLOAT_EQ(quads[1].v[Quad::BottomLeft].u, 0.7f);
    EXPECT_FLOAT_EQ(quads[1].v[Quad::BottomLeft].x, 16.0f);
    label->setString("123");
    EXPECT_EQ(label->getContentSize(), Size(48, 22));
}

TEST_F(Labels, SystemFontTextGrowsWithTextAndSize) {
    Label* small = Label::createWithSystemFont("Gold 120", "Arial", 20);
    Label* longer = Label::createWithSystemFont("Gold 120000", "Arial", 20);
    Label* larger = Label::createWithSystemFont("Gold 120", "Marker Felt", 40);
    EXPECT_GT(small->getContentSize().width, 40.0f);
    EXPECT_GT(longer->getContentSize().width, small->getContentSize().width);
    // Holds only if "Arial" and "Marker Felt" give glyphs of the same proportions, since the font
    // name changes along with the size. The tolerance leaves room for rounding.
    EXPECT_NEAR(larger->getContentSize().width, 2 * small->getContentSize().width, 4.0);
    EXPECT_NEAR(larger->getContentSize().height, 2 * small->getContentSize().height, 2.0);
    EXPECT_GT(inkCentreX(small), 0.0) << "glyphs were drawn";
    // The whole text is one picture and so one quad, unlike the strip label with its quad per
    // character.
    EXPECT_EQ(quadsOf(small).size(), 1u);

    Label* twoLines = Label::createWithSystemFont("Gold\n120", "Arial", 20);
    EXPECT_NEAR(twoLines->getContentSize().height, 2 * small->getContentSize().height, 1.0);
}

TEST_F(Labels, ABoxAlignsTheText) {
    const Size box(300, 60);
    struct Case {
        // The box is 300 wide, so each band is 60 wide: at the left edge, around the middle at
        // 150, and at the right edge.
        TextHAlignment align;
        double low, high; // where the ink's centre must fall
    } const cases[] = {
        {TextHAlignment::LEFT, 0, 60},
        {TextHAlignment::CENTER, 120, 180},
        {TextHAlignment::RIGHT, 240, 300},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont("OK", "Arial", 24, box, c.align, TextVAlignment::CENTER);
        EXPECT_EQ(label->getContentSize(), box);
        const double centre = inkCentreX(label);
        EXPECT_GT(centre, c.low);
        EXPECT_LT(centre, c.high);
    }
}

TEST_F(Labels, LongTextWrapsInsideABoxWidth) {
    // A box height of 0 leaves the height to the text, while the width stays fixed at 90 and
    // forces the breaks.
    Label* label = Label::createWithSystemFont("one two three four five six", "Arial", 20, Size(90, 0));
    EXPECT_EQ(label->getContentSize().width, 90.0f);
    EXPECT_GT(label->getContentSize().height, 60.0f) << "several lines";
}

} // namespace
