#include "compiler/Compiler.h"

#include "Grammar.h"
#include "compiler/frontend/Miner.h"

namespace {

// Only nesting deepens the parser's stack: lists are left-recursive. The push that fills the last entry fails, so a
// parse holds at most one entry fewer.
constexpr size_t kParserStackLimit = 10'000;

Node ValueOf(const Token& token) {
    switch (token.code) {
        case IDENTIFIER: return MakeRef<SemIdent>(token.text);
        case NUMBER: return MakeRef<SemConst>(Operand::Integer(static_cast<int32_t>(token.number)));
        case FLOATNUMBER: return MakeRef<SemConst>(Operand::Double(token.number));
        case STRING: return MakeRef<SemConst>(Operand::String(token.text));
        case TK_TRUE: return MakeRef<SemConst>(ConstTrue);
        case TK_FALSE: return MakeRef<SemConst>(ConstFalse);
        default: return nullptr;
    }
}

}  // namespace

// The scanner and the grammar number their tokens alike.
#define X(code, ...) static_assert(int{grammar::Parser::token::code} == code);
QUILLET_KEYWORDS(X)
X(IDENTIFIER)
X(ENDL)
#undef X

int grammar::ReadToken(Node& value, CompileContext& context) {
    const Token token = context.scanner.NextToken();
    value = ValueOf(token);
    return token.code;
}

bool grammar::ParserStackIsFull(size_t depth, CompileContext& context) {
    if (depth < kParserStackLimit) return false;
    context.SemanticError(ErrParserStackOverflow);
    return true;
}

// The grammar has no error productions, so the first syntax error ends the parse.
void grammar::Parser::error(const std::string&) {
    context.SemanticError(ErrSyntax);
}

CompiledProgram CompileScript(const char* text) {
    CompiledProgram program;
    program.declarations = Mine(text);
    CompileContext context(program, text);
    grammar::Parser(context).parse();
    return program;
}
