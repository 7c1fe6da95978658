/*
 * Evaluates a formula given as text, in three passes. FormatString normalises it, ConvertToRPN
 * reorders it into reverse Polish notation with a shunting yard, and Calculate runs the result on
 * a stack of numbers. The last two are linked by one flat string in which each token starts with a
 * marker for its sort, so "2+3*4" travels as "#2#3#4$*$+" and gives 14. A formula that cannot be
 * read or lacks an operand ends in a FormulaError, whose kind tells the cause.
 */
#include "core/helpers/math_expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <numbers>
#include <sstream>

#include "engine/base/containers.h"
#include "engine/text/unicode.h"

namespace {

using Kind = FormulaError::Kind;
using Token = std::string_view;

constexpr char NumberMaker = '#';
constexpr char OperatorMarker = '$';
constexpr char FunctionMarker = '@';
// Ends in a zero because find_first_of takes it as a C string. A token must hold none of these
// past its first character, or LexicalAnalysisRPN would cut it in two.
constexpr char markers[] = {NumberMaker, OperatorMarker, FunctionMarker, '\0'};

constexpr Token LeftParent = "$(", RightParent = "$)";
constexpr Token Plus = "$+", Minus = "$-", Multiply = "$*", Divide = "$/", Degree = "$^";
constexpr Token UnPlus = "$un+", UnMinus = "$un-";
constexpr Token Sqrt = "@sqrt", Log = "@log", Ln = "@ln", Exp = "@exp", Abs = "@abs";
constexpr Token Sin = "@sin", Cos = "@cos", Tg = "@tg", Ctg = "@ctg", Sh = "@sh", Ch = "@ch", Th = "@th";

/// Keeps 15 significant digits.
std::string NumberToken(double value) {
    return fmt::format("{}{:.15G}", NumberMaker, value);
}

const Dictionary<char32_t, Token> supportedOperators = {
    {'+', Plus}, {'-', Minus}, {'*', Multiply}, {'/', Divide}, {'^', Degree}, {'(', LeftParent}, {')', RightParent}};

const Dictionary<std::u32string_view, Token> supportedFunctions = {
    {U"sqrt", Sqrt}, {U"√", Sqrt}, {U"sin", Sin}, {U"cos", Cos}, {U"tg", Tg},   {U"ctg", Ctg}, {U"sh", Sh},
    {U"ch", Ch},     {U"th", Th},  {U"log", Log}, {U"ln", Ln},   {U"exp", Exp}, {U"abs", Abs}};

const Dictionary<std::u32string_view, double> supportedConstants = {{U"pi", std::numbers::pi}, {U"e", std::numbers::e}};

double Quotient(double dividend, double divisor) {
    if (divisor == 0) throw FormulaError(Kind::DivideByZero, "Second argument is zero");
    return dividend / divisor;
}

struct Operation {
    Token token;
    // A higher number binds tighter: unary minus at 6 lies below the power at 8, so "-2^2" is -4.
    int priority;
    int operands;
    /// A single operand comes first.
    double (*apply)(double, double);
    bool takesAngle = false;
};

// Log takes its base from in front of the name: "2log(8)" becomes "#2#8@log", which is 3.
constexpr Operation operations[] = {
    {Plus, 2, 2, [](double a, double b) { return a + b; }},
    {Minus, 2, 2, [](double a, double b) { return a - b; }},
    {Multiply, 4, 2, [](double a, double b) { return a * b; }},
    {Divide, 4, 2, Quotient},
    {UnPlus, 6, 1, [](double x, double) { return x; }},
    {UnMinus, 6, 1, [](double x, double) { return -x; }},
    {Degree, 8, 2, [](double a, double b) { return std::pow(a, b); }},
    {Sqrt, 8, 1, [](double x, double) { return std::sqrt(x); }},
    {Sin, 10, 1, [](double x, double) { return std::sin(x); }, true},
    {Cos, 10, 1, [](double x, double) { return std::cos(x); }, true},
    {Tg, 10, 1, [](double x, double) { return std::tan(x); }, true},
    {Ctg, 10, 1, [](double x, double) { return 1 / std::tan(x); }, true},
    {Sh, 10, 1, [](double x, double) { return std::sinh(x); }},
    {Ch, 10, 1, [](double x, double) { return std::cosh(x); }},
    {Th, 10, 1, [](double x, double) { return std::tanh(x); }},
    {Log, 10, 2, [](double base, double x) { return std::log(x) / std::log(base); }},
    {Ln, 10, 1, [](double x, double) { return std::log(x); }},
    {Exp, 10, 1, [](double x, double) { return std::exp(x); }},
    {Abs, 10, 1, [](double x, double) { return std::abs(x); }},
};

const Operation& OperationOf(Token token) {
    const auto operation = std::ranges::find(operations, token, &Operation::token);
    if (operation == std::end(operations)) throw FormulaError(Kind::Argument, "Unknown operator");
    return *operation;
}

int NumberOfArguments(Token token) {
    return OperationOf(token).operands;
}

int GetPriority(Token token) {
    // The parenthesis has no entry in `operations`; with 0 it ranks below each operator and so
    // stays on the stack until its partner comes.
    return token == LeftParent ? 0 : OperationOf(token).priority;
}

bool IsRightAssociated(Token token) {
    return token == Degree;
}

/// Whether `top` has to be applied before `token`.
bool Priority(Token token, Token top) {
    // Equal priority pops the top for left association, so "8-3-2" is 3, but not for the power, so
    // "2^3^2" is 2^9 = 512.
    return IsRightAssociated(token) ? GetPriority(token) < GetPriority(top) : GetPriority(token) <= GetPriority(top);
}

template <class T>
T Pop(std::vector<T>& stack) {
    // Also catches formulas whose parentheses merely match in number: ")(" finds the stack empty
    // here, as does the missing operand of "2+".
    if (stack.empty()) throw FormulaError(Kind::InvalidOperation, "An operand or an opening parenthesis is missing");
    T top = std::move(stack.back());
    stack.pop_back();
    return top;
}

// Reads with the classic locale, because a token's point must not depend on the global one. A lone
// point or an overflow such as 1e999 fails and throws.
double ParseNumber(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    if (!(stream >> value)) throw FormulaError(Kind::Format, fmt::format("\"{}\" is not a usable number", text));
    return value;
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

/// 0 past the end.
char32_t At(std::u32string_view text, std::size_t position) {
    return position < text.size() ? text[position] : 0;
}

void CopyDigits(std::u32string_view expression, std::size_t& position, std::string& number) {
    while (IsDigit(At(expression, position))) number += static_cast<char>(expression[position++]);
}

std::string ReadName(std::u32string_view expression, std::size_t& position) {
    // The caller has vetted the first character, which may be "√" and need not be a letter. The
    // run of letters behind it is looked up whole, so "pie" is unknown and not split into pi and
    // e.
    const std::size_t start = position++;
    while (IsLetter(At(expression, position))) ++position;
    const std::u32string_view name = expression.substr(start, position - start);
    if (const Token* function = supportedFunctions.Find(name)) return std::string(*function);
    if (const double* constant = supportedConstants.Find(name)) return NumberToken(*constant);
    throw FormulaError(Kind::Argument, "Unknown token");
}

/// One step of the shunting yard.
void SyntaxAnalysisInfixNotation(const std::string& token, std::string& output, std::vector<std::string>& stack) {
    if (token.front() == NumberMaker) {
        output += token;
    } else if (token.front() == FunctionMarker || token == LeftParent) {
        stack.push_back(token);
    } else if (token == RightParent) {
        for (std::string top = Pop(stack); top != LeftParent; top = Pop(stack)) output += top;
        // With the group closed, the function in front of it is complete: "sin(30)+1" writes
        // "#30@sin" before the plus is read.
        if (!stack.empty() && stack.back().front() == FunctionMarker) output += Pop(stack);
    } else {
        while (!stack.empty() && Priority(token, stack.back())) output += Pop(stack);
        stack.push_back(token);
    }
}

Token LexicalAnalysisRPN(std::string_view expression, std::size_t& position) {
    const std::size_t start = position;
    // Searching from start + 1 skips the token's own marker; when no other follows, npos is cut to
    // the end.
    position = std::min(expression.find_first_of(markers, start + 1), expression.size());
    return expression.substr(start, position - start);
}

}  // namespace

MathExpression::MathExpression()
    : MathExpression(std::use_facet<std::numpunct<wchar_t>>(std::locale()).decimal_point()) {}

double MathExpression::Parse(std::string_view expression, bool inRadians) {
    // Kept in the object for ApplyTrigFunction, so it must be set before Calculate runs.
    isRadians = inRadians;
    return Calculate(ConvertToRPN(FormatString(expression)));
}

std::u32string MathExpression::FormatString(std::string_view expression) {
    if (expression.empty()) throw FormulaError(Kind::ArgumentNull, "Expression is null or empty");
    std::u32string text = DecodeUtf8(expression);
    // White space goes before anything is read, so "1 2" is 12.
    std::erase_if(text, IsWhiteSpace);
    // The tables of names and the exponent's e are matched in lower case only.
    std::ranges::transform(text, text.begin(), ToLowerCase);
    if (std::ranges::count(text, U'(') != std::ranges::count(text, U')')) {
        throw FormulaError(Kind::Format, "Number of left and right parenthesis is not equal");
    }
    return text;
}

std::string MathExpression::ConvertToRPN(std::u32string_view expression) const {
    std::string output;
    std::vector<std::string> stack;
    for (std::size_t position = 0; position < expression.size();) {
        SyntaxAnalysisInfixNotation(LexicalAnalysisInfixNotation(expression, position), output, stack);
    }
    while (!stack.empty()) {
        // Only operators may be left at the end; "sin30" leaves "@sin" here, since no closing
        // parenthesis took it off.
        if (stack.back().front() != OperatorMarker) {
            throw FormulaError(Kind::Format, "Format exception, there is function without parenthesis");
        }
        output += Pop(stack);
    }
    return output;
}

std::string MathExpression::LexicalAnalysisInfixNotation(std::u32string_view expression, std::size_t& position) const {
    const char32_t first = expression[position];
    if (const Token* token = supportedOperators.Find(first)) {
        // A sign is unary at the start or right after an opening parenthesis and binary elsewhere,
        // so a negative factor is written "2*(-3)".
        const bool isUnary = position == 0 || expression[position - 1] == '(';
        ++position;
        return std::string(isUnary && *token == Plus ? UnPlus : isUnary && *token == Minus ? UnMinus : *token);
    }
    if (IsLetter(first) || supportedFunctions.Find(expression.substr(position, 1))) {
        return ReadName(expression, position);
    }
    if (IsDigit(first) || first == decimalSeparator) return ReadNumber(expression, position);
    throw FormulaError(Kind::Argument, "Unknown token in expression");
}

// A token always holds a point, whatever the separator of the formula.
std::string MathExpression::ReadNumber(std::u32string_view expression, std::size_t& position) const {
    std::string number;
    CopyDigits(expression, position, number);
    if (At(expression, position) == decimalSeparator) {
        number += '.';
        CopyDigits(expression, ++position, number);
    }

    const char32_t afterE = At(expression, position + 1);
    const std::size_t exponentDigits = position + (afterE == '+' || afterE == '-' ? 2 : 1);
    // An e counts as an exponent only with a digit behind it or behind its sign, so "2e3" is 2000.
    // Otherwise the number ends here and the e is left for ReadName.
    if (At(expression, position) != 'e' || !IsDigit(At(expression, exponentDigits))) return NumberMaker + number;
    number += afterE == '-' ? "e-" : "e";
    position = exponentDigits;
    CopyDigits(expression, position, number);
    return NumberToken(ParseNumber(number));
}

double MathExpression::Calculate(std::string_view expression) const {
    std::vector<double> stack;
    for (std::size_t position = 0; position < expression.size();) {
        SyntaxAnalysisRPN(stack, LexicalAnalysisRPN(expression, position));
    }
    // Multiplication is never implied: "2pi" leaves both 2 and pi on the stack and ends here.
    if (stack.size() > 1) throw FormulaError(Kind::Argument, "Excess operand");
    return Pop(stack);
}

void MathExpression::SyntaxAnalysisRPN(std::vector<double>& stack, std::string_view token) const {
    if (token.front() == NumberMaker) return stack.push_back(ParseNumber(token.substr(1)));
    const Operation& operation = OperationOf(token);
    // The operand written last lies on top and is popped first: for "8-3", `second` is 3 and
    // `first` is 8.
    const double second = NumberOfArguments(token) == 2 ? Pop(stack) : 0;
    const double first = Pop(stack);
    stack.push_back(operation.takesAngle ? ApplyTrigFunction(operation.apply, first) : operation.apply(first, second));
}

double MathExpression::ApplyTrigFunction(double (*function)(double, double), double argument) const {
    // Angles count as degrees unless Parse was told otherwise: 180 becomes pi. The 0 fills the
    // unused second operand.
    return function(isRadians ? argument : argument * std::numbers::pi / 180, 0);
}
