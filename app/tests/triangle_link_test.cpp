#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/triangle_link.h"
#include "app/unit1.h"
#include "locale_environment.h"
#include "support/shown_form_test.h"
#include "vcl/field_number.h"

namespace {

using TriangleLinkTest = ShownFormTest;

std::vector<std::string> FieldTexts()
{
    std::vector<std::string> texts;
    for (TEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6})
        texts.push_back(field->GetText());
    return texts;
}

const std::vector<std::string> Defaults = {"0,5", "0,3", "1", "1,1", "0,9", "1"};

}  // namespace

// Under a comma locale: a vertex of two numbers with points goes into its
// fields with commas; any other vertex keeps its fields and is named.
TEST_F(TriangleLinkTest, OpensEachVertexInTheUsersNotationAndNamesThoseNotRead)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    struct Case {
        TriangleLinkParts parts;
        std::vector<std::string> texts, notRead;
    };
    const Case cases[] = {
        {{"0.6,0.3", "1,1.1", "0.9,1"}, {"0,6", "0,3", "1", "1,1", "0,9", "1"}, {}},
        {{"-2.5e-3,1E5", "", ""}, {"-2,5e-3", "1E5", "1", "1,1", "0,9", "1"}, {}},
        {{"abc,0.3", "", "0.9,7"}, {"0,5", "0,3", "1", "1,1", "0,9", "7"}, {"P1"}},
        // The user's own separator, one number, an empty one, three, an
        // infinity, a blank.
        {{"0,6,0,3", "2", "3,"}, Defaults, {"P1", "P2", "P3"}},
        {{"1,2,3", "1e9999,0", " ,1"}, Defaults, {"P1", "P2", "P3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts[0] + " " + c.parts[1] + " " + c.parts[2]);
        TEdit* const fields[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6};
        for (std::size_t i = 0; i < Defaults.size(); ++i)
            fields[i]->SetText(Defaults[i]);
        EXPECT_EQ(OpenTriangleLink(*Form1, c.parts), c.notRead);
        EXPECT_EQ(FieldTexts(), c.texts);
    }
}

// The link of the fields has points, and reads back to the same texts; a
// field that is no number is named as a click names it, the first one first.
TEST_F(TriangleLinkTest, OfTheFieldsHasPointsReadsBackAndNamesTheFirstBadField)
{
    const LocaleEnvironment german("de_DE.UTF-8");
    Form1->Edit1->SetText(" 0,6 ");
    Form1->Edit6->SetText("2E-3");
    const TriangleLinkParts parts = TriangleLinkOf(*Form1);
    EXPECT_EQ(parts, (TriangleLinkParts{"0.6,0.3", "1,1.1", "0.9,2E-3"}));
    Form1->Edit1->SetText("9");
    EXPECT_TRUE(OpenTriangleLink(*Form1, parts).empty());
    EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"0,6", "0,3", "1", "1,1", "0,9", "2E-3"}));

    Form1->Edit4->SetText("abc");
    Form1->Edit5->SetText("");
    try {
        TriangleLinkOf(*Form1);
        ADD_FAILURE() << "a field that is no number made a link";
    } catch (const EFieldConvertError& e) {
        EXPECT_EQ(&e.Field, Form1->Edit4);
    }
}

// Under a point locale the link's numbers stand as they are.
TEST_F(TriangleLinkTest, UnderAPointLocaleKeepsThePoints)
{
    const LocaleEnvironment english("", "", "en_US.UTF-8");
    EXPECT_TRUE(OpenTriangleLink(*Form1, {"0.6,0.3", "1,1.1", "0.9,1"}).empty());
    EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"0.6", "0.3", "1", "1.1", "0.9", "1"}));
    EXPECT_EQ(TriangleLinkOf(*Form1), (TriangleLinkParts{"0.6,0.3", "1,1.1", "0.9,1"}));
    EXPECT_EQ(OpenTriangleLink(*Form1, {"0,6,0,3", "", ""}), std::vector<std::string>{"P1"});
}
