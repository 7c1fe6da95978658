#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Why a formula has no value.
class FormulaError : public std::runtime_error {
public:
    enum class Kind { ArgumentNull, Argument, Format, DivideByZero, InvalidOperation };

    FormulaError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

/// Evaluates infix formulas over + - * / ^, parentheses, pi, e and the functions sqrt (or √), sin, cos, tg, ctg, sh,
/// ch, th, ln, exp, abs and log, whose base stands before it: "2log(8)". Case and white space do not matter.
///
/// A sign is unary only at the start or after "(", so write "2*(-3)". Nothing here recurses, so nesting is unlimited.
class MathExpression {
public:
    /// With the decimal separator of the global locale.
    MathExpression();
    explicit MathExpression(char32_t decimalSeparator) : decimalSeparator(decimalSeparator) {}

    /// Throws `FormulaError`.
    double Parse(std::string_view expression, bool inRadians);

private:
    static std::u32string FormatString(std::string_view expression);

    /// The tokens in reverse Polish order, joined without a separator: each starts with a marker.
    std::string ConvertToRPN(std::u32string_view expression) const;
    std::string LexicalAnalysisInfixNotation(std::u32string_view expression, std::size_t& position) const;
    std::string ReadNumber(std::u32string_view expression, std::size_t& position) const;

    double Calculate(std::string_view expression) const;
    void SyntaxAnalysisRPN(std::vector<double>& stack, std::string_view token) const;
    double ApplyTrigFunction(double (*function)(double, double), double argument) const;

    char32_t decimalSeparator;
    bool isRadians = true;
};
