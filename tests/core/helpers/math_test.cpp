/*
 * Evaluates formulas given as text and compares values, error kinds and messages, then checks the
 * geometry and number helpers against results worked out by hand. Formula tests mostly go through
 * one shortcut that parses in radians. The box and plane tests need an engine, because they ask
 * about objects placed in a scene.
 */
#include <cmath>
#include <locale>
#include <set>

#include "core/helpers/math_expression.h"
#include "core/helpers/math_helpers.h"
#include "engine/input/picking.h"
#include "engine/tween/curves.h"
#include "support/test_support.h"

namespace {

using Kind = FormulaError::Kind;

// The flag chooses radians; with false, sin(90) is 1. The hyperbolic functions give the same
// result either way.
double Value(std::string_view formula) {
    return MathExpression().Parse(formula, true);
}

// Powers group from the right (2^(3^2) = 512) and bind tighter than a leading minus. The base of
// log stands before it. A function without parentheses takes just the next number, so sin2^2 is
// the square of sin 2. Spaces are dropped even inside a number, and case does not matter.
TEST(MathExpression, EvaluatesWithItsOwnPrecedence) {
    const std::pair<const char*, double> cases[] = {{"2+3*4", 14},
                                                    {"8-3-2", 3},
                                                    {"8/4/2", 1},
                                                    {"2^3^2", 512},
                                                    {"-2^2", -4},
                                                    {"(-2)^2", 4},
                                                    {"+2*(-3)", -6},
                                                    {"2log(8)", 3},
                                                    {" SQRT\u00A0( 1 6 )", 4},
                                                    {"√16+1", 5},
                                                    {"sin2+1", std::sin(2) + 1},
                                                    {"sin2^2", std::sin(2) * std::sin(2)},
                                                    {"cos(1)+tg(1)*ctg(2)", std::cos(1) + std::tan(1) / std::tan(2)},
                                                    {"sh(1)+ch(2)*th(3)", std::sinh(1) + std::cosh(2) * std::tanh(3)},
                                                    {"ln(exp(abs(-2)))", 2},
                                                    {"1e-3+.5+2.+1E+20/1e20", 3.501},
                                                    {"0^(-1)", INFINITY}};
    for (const auto& [formula, value] : cases) EXPECT_DOUBLE_EQ(Value(formula), value) << formula;
    // A root of a negative number is not an error but NaN, just as 0^(-1) above gives infinity and
    // not a division by zero.
    EXPECT_TRUE(std::isnan(Value("√(-4)")));
    EXPECT_FLOAT_EQ(CalculateFormula("sin(pi/2)"), 1);
    EXPECT_DOUBLE_EQ(MathExpression().Parse("sin(90)+sh(1)", false), 1 + std::sinh(1));
}

// PI and numbers written with an exponent are rounded to 15 significant digits, while a plain
// number keeps all of its own. The comparisons are exact for that reason.
TEST(MathExpression, ConstantsAndExponentsKeepFifteenDigits) {
    EXPECT_EQ(Value("PI"), 3.14159265358979);
    EXPECT_EQ(Value("1.2345678901234567e0"), 1.23456789012346);
    EXPECT_EQ(Value("1.2345678901234567"), 1.2345678901234567);
}

// Near neighbours fail differently. An empty text is refused at once, but one of spaces fails only
// for want of an operand. ")1(" passes the count of parentheses and fails later. "2(3)" is no
// product, and sin2 needs something after it, although sin2+1 is accepted. The text with \xE2\x88
// ends in the middle of a UTF-8 character.
TEST(MathExpression, SaysWhatIsWrong) {
    const std::tuple<const char*, Kind, const char*> cases[] = {
        {"", Kind::ArgumentNull, "Expression is null or empty"},
        {"(1", Kind::Format, "Number of left and right parenthesis is not equal"},
        {"sin2", Kind::Format, "Format exception, there is function without parenthesis"},
        {"√16^2", Kind::Format, "Format exception, there is function without parenthesis"},
        {".", Kind::Format, "\".\" is not a usable number"},
        {"1e999", Kind::Format, "\"1e999\" is not a usable number"},
        {"Два", Kind::Argument, "Unknown token"},
        {"1#2", Kind::Argument, "Unknown token in expression"},
        {"1\xE2\x88", Kind::Argument, "Unknown token in expression"},
        {"2(3)", Kind::Argument, "Excess operand"},
        {"2e", Kind::Argument, "Excess operand"},
        {"5/(-0)", Kind::DivideByZero, "Second argument is zero"},
        {"2*-3", Kind::InvalidOperation, "An operand or an opening parenthesis is missing"},
        {"log(8)", Kind::InvalidOperation, "An operand or an opening parenthesis is missing"},
        {")1(", Kind::InvalidOperation, "An operand or an opening parenthesis is missing"},
        {"  ", Kind::InvalidOperation, "An operand or an opening parenthesis is missing"}};
    for (const auto& [formula, kind, message] : cases) {
        try {
            // The failure is recorded only once its whole message is built, so when Value throws,
            // as it should, nothing is reported and the handler checks the error.
            ADD_FAILURE() << formula << " gave " << Value(formula);
        } catch (const FormulaError& error) {
            EXPECT_EQ(error.kind, kind) << formula;
            EXPECT_STREQ(error.what(), message) << formula;
        }
    }
}

// Recursion for each parenthesis would go 500'000 calls deep, so the parser has to keep its
// nesting off the call stack.
TEST(MathExpression, DeepNestingDoesNotOverflowTheStack) {
    const std::string open(500'000, '('), close(500'000, ')');
    EXPECT_EQ(Value(open + "7" + close), 7);
    EXPECT_FAILS_WITH(Value(open + close), "operand");
}

TEST(MathExpression, TakesItsSeparatorFromTheLocaleUnlessGivenOne) {
    struct Comma : std::numpunct<wchar_t> {
        wchar_t do_decimal_point() const override { return ','; }
    };
    // The new locale owns the facet and deletes it. The separator is read on construction, so
    // `local` keeps its comma after the old locale is back, and restoring it before the first
    // check keeps a failure from affecting other tests.
    const std::locale before = std::locale::global(std::locale(std::locale(), new Comma));
    MathExpression local;
    MathExpression withPoint('.');
    std::locale::global(before);
    EXPECT_EQ(local.Parse("1,5", true), 1.5);
    EXPECT_FAILS_WITH(local.Parse("1.5", true), "Unknown token in expression");
    EXPECT_EQ(withPoint.Parse("1.5", true), 1.5);
}

// Scaled by 4, the centre is at z = 4 and the box reaches from 2 to 6, so 5.9 is inside and the
// face at 6 is not. The quarter turn lays the same span along x, from 12 to 16. A box scaled to
// nothing contains no point, not even its own position.
TEST_F(EngineTest, APointOnAFaceOfAMovedBoxIsOutside) {
    auto& box = engine.scene.CreateObject("box").AddBehaviour<BoxCollider>();
    box.center = {0, 0, 1};
    box.object.localPosition = {10, 0, 0};
    box.object.localScale = {1, 1, 4};
    EXPECT_TRUE(IsPointInOABB({10, 0, 5.9f}, box));
    EXPECT_FALSE(IsPointInOABB({10, 0, 6}, box));
    box.object.localRotation = EulerRotation({0, 90, 0});
    EXPECT_TRUE(IsPointInOABB({15.9f, 0, 0}, box));
    box.object.localScale = Vector3(0);
    EXPECT_FALSE(IsPointInOABB({10, 0, 0}, box));
}

// Only the plane's height counts, 0.8 * 2.5 = 2, and not its tilt: the expected point gives 0.6 *
// 3 + 0.8 * 2 = 3.4, so it is not on the tilted plane itself.
TEST_F(EngineTest, AScreenPointIsFoundAtThePlanesHeight) {
    auto& camera = engine.scene.CreateObject("camera").AddBehaviour<Camera>();
    camera.object.localRotation = EulerRotation({35, 45, 0});
    const Vector3 point(3, 2, -7);
    const Plane tilted{{0.6f, 0.8f, 0}, 2.5f};
    EXPECT_LT(glm::distance(GetPointInPlane(camera, camera.WorldToScreen(point), tilted), point), 0.001f);
}

// Three steps of 1 give (1 + 16) / 2 + 4 + 9 = 21.5. The recorded samples show that both ends are
// taken first and that no point is evaluated twice.
TEST(MathHelpers, IntegratesByTrapezoids) {
    std::vector<float> samples;
    const auto square = [&samples](float x) { return samples.emplace_back(x) * x; };
    EXPECT_FLOAT_EQ(Integrate(square, 1, 4, 3), 21.5f);
    EXPECT_THAT(samples, testing::ElementsAre(1, 4, 2, 3));
    EXPECT_FLOAT_EQ(IntegrateCurve({{{0, 2}, {2, 6}}}, 0, 2, 1), 8);
}

// Each term is a quarter smaller than the last: 16, 12, 9. The iteration is cut to a whole number
// and counts from 0, so 0.9 gives one term and 2.9 gives three, 37.
TEST(MathHelpers, DiminishingSeriesCountsWholeSteps) {
    for (const auto& [iteration, sum] : {std::pair(0.9f, 16.0f), {1, 28}, {2, 37}, {2.9f, 37}}) {
        EXPECT_FLOAT_EQ(GetMultiplicativeValue(16, 0.25f, iteration), sum);
    }
}

// Three items have 3! = 6 orders. Each round starts from the same list, so an order that is
// missing here is one that a single shuffle does not reach.
TEST(MathHelpers, ShuffleReachesEveryOrder) {
    Random random(1);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector list{1, 2, 3};
        MathVelmora::Shuffle(list, random);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6);
}

}  // namespace
