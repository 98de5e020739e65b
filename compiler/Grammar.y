/* The script language.
 *
 * There is no syntax tree: each action calls a generator, which checks types and emits code at once. Every error and
 * instruction takes the line that the scanner has reached by then, so applications can see when the parser reads
 * ahead. Keep the default reductions, and think twice before reshaping a rule.
 */

%require "3.8"
%language "c++"
%expect 0
%define api.namespace {grammar}
%define api.parser.class {Parser}
%define api.value.type {Node}
%parse-param {CompileContext& context}

%code requires {
#include "compiler/codegen/CompileContext.h"

namespace grammar {
int ReadToken(Node& value, CompileContext& context);
bool ParserStackIsFull(size_t depth, CompileContext& context);
}
}

%code {
#include "compiler/codegen/Arrays.h"
#include "compiler/codegen/Classes.h"
#include "compiler/codegen/Conditionals.h"
#include "compiler/codegen/Jumps.h"
#include "compiler/codegen/Loops.h"
#include "compiler/codegen/Members.h"
#include "compiler/codegen/Names.h"
#include "compiler/codegen/Operators.h"
#include "compiler/codegen/ProgramLayout.h"
#include "compiler/codegen/Routines.h"
#include "compiler/codegen/Statements.h"
#include "compiler/codegen/Variables.h"

#define yylex(value) ReadToken(*(value), context)

// The build puts this where the parser enters the state it has just pushed, so it sees the pushes of shifts and of
// reductions alike.
#define STOP_IF_STACK_FULL if (ParserStackIsFull(yystack_.size(), context)) YYABORT

// A semantic error lets the parse go on as far as the next action that says this.
#define STOP_IF_FAILED if (context.Failed()) YYABORT

using enum BinaryOperator;
}

/* The scanner's codes. A keyword that no rule uses is reserved. */
%token TK_IF 258 TK_SUB 259 TK_FUNCTION 260 TK_UNTIL 261 TK_AS 262 TK_INTEGER 263 TK_END 264 TK_MOD 265 TK_DIM 266
%token TK_THEN 267 TK_ELSE 268 TK_WHILE 269 TK_WEND 270 TK_STRING 271 TK_RAISE 272 TK_FOR 273 TK_EXCEPTION 274
%token TK_ARRAY 275 TK_OF 276 TK_NOT 277 TK_SINGLE 278 TK_DOUBLE 279 TK_GOTO 280 TK_AND 281 TK_OR 282 TK_NIL 283
%token TK_REM 284 TK_NEXT 285 TK_ELSEIF 286 TK_TO 287 TK_TRUE 288 TK_FALSE 289 TK_BYREF 290 TK_BOOLEAN 291 TK_NEW 292
%token TK_SELECT 293 TK_CASE 294 TK_RETURN 295 TK_SELF 296 TK_DO 297 TK_LOOP 298 TK_EXIT 299 TK_REDIM 300
%token TK_DEBUGPRINT 301 TK_DOWNTO 302 TK_STEP 303 TK_COLOR 304 TK_ISA 305 TK_ME 306 TK_PRAGMA 307 TK_BADPRAGMA 308
%token TK_BYVAL 309 TK_VAR 310 TK_CONST 311 TK_COMPILEIF 312 TK_COMPILEELSE 313 TK_COMPILEENDIF 314 TK_DECLARE 315
%token TK_CLASS 316 TK_OBJECT 317 TK_INTERFACE 318 TK_IMPLEMENTS 319 TK_INHERITS 320 TK_PUBLIC 321 TK_PRIVATE 322
%token TK_PROTECTED 323 TK_SHARED 324 TK_NAMESPACE 325 TK_DEFAULT 326 TK_MODULE 327 TK_STATIC 328 TK_EVENT 329
%token TK_HANDLES 330 TK_EACH 331 TK_IN 332 IDENTIFIER 333 NUMBER 334 STRING 335 ASSIGN 336 GE_RELOP 337 LE_RELOP 338
%token NE_RELOP 339 ELLIPSIS 340 RANGE 341 FLOATNUMBER 342 EOLTOKEN 343 ENDL 344

/* From the loosest to the tightest. */
%left TK_AND TK_OR
%left '=' '<' '>' LE_RELOP GE_RELOP NE_RELOP
%left '+' '-'
%left '*' '/' '\\' TK_MOD
%precedence NEG TK_NOT
%precedence TK_ISA

%%

/* A program. Unless its action says otherwise, a rule has the value of its first symbol. */

input
    : opt_toplevel_items opt_statements                 { AssembleProgram(context, $1, $2); }
    ;

toplevel_item
    : subroutine_definition
    | function_definition
    | class_definition
    | interface_definition
    | declaration
    ;

opt_toplevel_items
    : %empty                                            { $$ = nullptr; }
    | toplevel_items
    ;

toplevel_items
    : toplevel_item
    | toplevel_items toplevel_item                      { $$ = CombineIntoList($1, $2); }
    ;

/* Routines. The prologues look back along the header: $0 is its ENDL, $-1 its opt_handles, $-2 its result type. */

subroutine_scope
    : %empty                                            { context.PushScope(ScopeKind::Routine); }
    ;

subroutine_prologue
    : %empty                                            { BeginRoutineBody(context, nullptr, bool($-1)); }
    ;

subroutine_definition
    : TK_SUB IDENTIFIER subroutine_scope '(' param_list ')' opt_handles ENDL
      subroutine_prologue opt_declarations opt_statements
      TK_END TK_SUB ENDL
        { $$ = CompileRoutine(context, $IDENTIFIER, $param_list, $opt_declarations, $opt_statements); }
    ;

function_scope
    : %empty                                            { context.PushScope(ScopeKind::Routine); }
    ;

function_prologue
    : %empty                                            { BeginRoutineBody(context, $-2, bool($-1)); }
    ;

function_definition
    : TK_FUNCTION IDENTIFIER function_scope '(' param_list ')' TK_AS type_name opt_handles ENDL
      function_prologue opt_declarations opt_statements
      TK_END TK_FUNCTION ENDL
        { $$ = CompileRoutine(context, $IDENTIFIER, $param_list, $opt_declarations, $opt_statements); }
    ;

type_name
    : TK_INTEGER                                        { $$ = TypeNodeForKeyword(TK_INTEGER); }
    | TK_STRING                                         { $$ = TypeNodeForKeyword(TK_STRING); }
    | TK_SINGLE                                         { $$ = TypeNodeForKeyword(TK_SINGLE); }
    | TK_DOUBLE                                         { $$ = TypeNodeForKeyword(TK_DOUBLE); }
    | TK_BOOLEAN                                        { $$ = TypeNodeForKeyword(TK_BOOLEAN); }
    | TK_COLOR                                          { $$ = TypeNodeForKeyword(TK_COLOR); }
    | TK_OBJECT                                         { $$ = TypeNodeForKeyword(TK_OBJECT); }
    | IDENTIFIER                                        { $$ = ClassTypeNode(context, $1); }
    ;

/* Parameters. */

param_name
    : IDENTIFIER                                        { $$ = DeclareVariable(context, $1); }
    ;

plain_param
    : param_name TK_AS type_name                        { $$ = SetTypeFromNode($1, $3); }
    ;

byval_param
    : TK_BYVAL param_name TK_AS type_name               { $$ = SetTypeFromNode($2, $4); }
    ;

byref_param
    : TK_BYREF param_name TK_AS type_name               { $$ = MakeByRefType($2, $4); }
    ;

array_param
    : IDENTIFIER '(' ')' TK_AS type_name                { $$ = DeclareOpenArray(context, $1, $5); }
    ;

param
    : plain_param
    | byval_param
    | byref_param
    | array_param
    ;

param_list
    : %empty                                            { $$ = nullptr; }
    | param
    | param_list ',' param                              { $$ = CombineIntoList($1, $3); }
    ;

/* Variables and constants. */

var_name
    : IDENTIFIER                                        { $$ = DeclareVariable(context, $1); }
    ;

var_name_list
    : var_name
    | var_name_list ',' var_name                        { $$ = CombineIntoList($1, $3); }
    ;

dimension_list
    : %empty                                            { $$ = nullptr; }
    | NUMBER
    | '-' NUMBER                                        { $$ = NegateLiteral($2); }
    | dimension_list ',' NUMBER                         { $$ = CombineIntoList($1, $3); }
    ;

const_value
    : NUMBER
    | FLOATNUMBER
    | '-' NUMBER                                        { $$ = NegateLiteral($2); }
    | '-' FLOATNUMBER                                   { $$ = NegateLiteral($2); }
    | STRING
    | TK_TRUE
    | TK_FALSE
    | IDENTIFIER                                        { $$ = VariableNode(context, $1); STOP_IF_FAILED; }
    ;

var_declaration
    : var_name_list TK_AS type_name                     { $$ = SetTypeFromNode($1, $3); }
    | IDENTIFIER '(' dimension_list ')' TK_AS type_name { $$ = DeclareArray(context, $1, $3, $6); }
    ;

var_declaration_list
    : var_declaration
    | var_declaration_list ',' var_declaration          { $$ = CombineIntoList($1, $3); }
    ;

declaration
    : TK_DIM var_declaration_list ENDL                  { $$ = $2; }
    | TK_CONST IDENTIFIER '=' const_value ENDL          { DeclareConst(context, $2, $4); }
    ;

opt_declarations
    : %empty                                            { $$ = nullptr; }
    | declaration_list
    ;

declaration_list
    : declaration
    | declaration_list declaration                      { $$ = CombineIntoList($1, $2); }
    ;

/* Classes. In class_start and interface_scope, $-1 is the name. */

class_start
    : %empty                                            { BeginClass(context, $-1); }
    ;

class_definition
    : TK_CLASS IDENTIFIER ENDL class_start opt_class_members TK_END TK_CLASS ENDL
        { $$ = CompileClassDefinition(context, $opt_class_members); }
    ;

opt_class_members
    : %empty                                            { $$ = nullptr; }
    | class_member_list
    ;

class_member_list
    : class_member
    | class_member_list class_member                    { $$ = CombineIntoList($1, $2); }
    ;

class_member
    : field_declaration
    | inherits_clause
    | implements_clause
    | method_sub
    | method_function
    | event_declaration
    ;

field_declaration
    : opt_access var_declaration_list ENDL              { $$ = $2; }
    ;

access_keyword
    : TK_PUBLIC
    | TK_PRIVATE
    | TK_PROTECTED
    | TK_DEFAULT
    ;

opt_access
    : %empty                                            { $$ = nullptr; }
    | access_keyword
    ;

inherits_clause
    : TK_INHERITS IDENTIFIER ENDL                       { CheckInherits(context, $2); }
    ;

implements_clause
    : TK_IMPLEMENTS IDENTIFIER ENDL                     { CompileImplements(context, $2); }
    ;

method_sub
    : opt_access subroutine_definition                  { $$ = $2; }
    ;

method_function
    : opt_access function_definition                    { $$ = $2; }
    ;

opt_handles
    : %empty                                            { $$ = nullptr; }
    | TK_HANDLES TK_EVENT                               { $$ = MakeRef<SemConst>(ConstOne); }
    ;

/* Interfaces and events. The pre-pass has recorded their headers, and they have no code. */

interface_scope
    : %empty                                            { BeginInterface(context, $-1); }
    ;

interface_definition
    : TK_INTERFACE IDENTIFIER ENDL interface_scope opt_interface_members TK_END TK_INTERFACE ENDL
        { $$ = CompileInterfaceDefinition(context); }
    ;

opt_interface_members
    : %empty                                            { $$ = nullptr; }
    | interface_member_list
    ;

interface_member_list
    : interface_member
    | interface_member_list interface_member
    ;

interface_member
    : interface_sub
    | interface_function
    ;

interface_sub
    : TK_SUB IDENTIFIER '(' param_list ')' ENDL
    ;

interface_function
    : TK_FUNCTION IDENTIFIER '(' param_list ')' TK_AS type_name ENDL
    ;

event_scope
    : %empty                                            { context.PushScope(ScopeKind::Routine); }
    ;

event_declaration
    : TK_NEW TK_EVENT event_scope IDENTIFIER '(' param_list ')' opt_event_type ENDL
                                                        { context.PopScope(); }
    ;

opt_event_type
    : %empty                                            { $$ = nullptr; }
    | TK_AS type_name                                   { $$ = $2; }
    ;

/* Expressions. */

expression
    : NUMBER                            { STOP_IF_FAILED; }
    | FLOATNUMBER                       { STOP_IF_FAILED; }
    | STRING                            { $$ = CompileStringLiteral(context, $1); STOP_IF_FAILED; }
    | TK_TRUE                           { STOP_IF_FAILED; }
    | TK_FALSE                          { STOP_IF_FAILED; }
    | reference                         { STOP_IF_FAILED; }
    | expression TK_AND expression      { $$ = CompileAnd(context, $1, $3); STOP_IF_FAILED; }
    | expression TK_OR expression       { $$ = CompileOr(context, $1, $3); STOP_IF_FAILED; }
    | expression '>' expression         { $$ = CompileBinaryOperator(context, $1, Greater, $3); STOP_IF_FAILED; }
    | expression '<' expression         { $$ = CompileBinaryOperator(context, $1, Less, $3); STOP_IF_FAILED; }
    | expression '=' expression         { $$ = CompileBinaryOperator(context, $1, Equal, $3); STOP_IF_FAILED; }
    | expression GE_RELOP expression    { $$ = CompileBinaryOperator(context, $1, GreaterOrEqual, $3); STOP_IF_FAILED; }
    | expression LE_RELOP expression    { $$ = CompileBinaryOperator(context, $1, LessOrEqual, $3); STOP_IF_FAILED; }
    | expression NE_RELOP expression    { $$ = CompileBinaryOperator(context, $1, NotEqual, $3); STOP_IF_FAILED; }
    | expression '+' expression         { $$ = CompileBinaryOperator(context, $1, Add, $3); STOP_IF_FAILED; }
    | expression '-' expression         { $$ = CompileBinaryOperator(context, $1, Subtract, $3); STOP_IF_FAILED; }
    | expression '*' expression         { $$ = CompileBinaryOperator(context, $1, Multiply, $3); STOP_IF_FAILED; }
    | expression '/' expression         { $$ = CompileBinaryOperator(context, $1, Divide, $3); STOP_IF_FAILED; }
    | expression '\\' expression        { $$ = CompileBinaryOperator(context, $1, IntegerDivide, $3); STOP_IF_FAILED; }
    | expression TK_MOD expression      { $$ = CompileBinaryOperator(context, $1, Modulo, $3); STOP_IF_FAILED; }
    | '-' expression %prec NEG          { $$ = CompileNegate(context, $2); STOP_IF_FAILED; }
    | TK_NOT expression                 { $$ = CompileNot(context, $2); STOP_IF_FAILED; }
    | TK_NEW IDENTIFIER opt_arguments   { $$ = CompileNew(context, ClassTypeNode(context, $2), Elements($3)); }
    | expression TK_ISA IDENTIFIER      { $$ = CompileIsA(context, $1, ClassTypeNode(context, $3)); }
    | expression TK_ISA TK_OBJECT       { $$ = CompileIsA(context, $1, nullptr); }
    | arguments                         { STOP_IF_FAILED; }
    ;

reference
    : IDENTIFIER opt_arguments
        { $$ = CompileIdentifier(context, $1, Elements($2), Usage::Value); }
    | reference '.' IDENTIFIER opt_arguments
        { $$ = CompileMemberAccess(context, $1, $3, Elements($4), Usage::Value); }
    ;

/* A parenthesised group spreads into the list around it, so "Foo (1, 2)" and "Foo 1, 2" are the same call. */
expression_list
    : expression
    | expression_list ',' expression                    { $$ = CombineIntoList($1, $3); }
    ;

opt_expression_list
    : %empty                                            { $$ = nullptr; }
    | expression_list
    ;

arguments
    : '(' opt_expression_list ')'                       { $$ = $2; }
    ;

opt_arguments
    : %empty                                            { $$ = nullptr; }
    | arguments
    ;

/* Statements. */

assignment_statement
    : IDENTIFIER opt_arguments ASSIGN expression ENDL
        { $$ = CompileAssignment(context, $1, Elements($2), $4); }
    | reference '.' IDENTIFIER opt_arguments ASSIGN expression ENDL
        { $$ = CompileMemberAssignment(context, $1, $3, Elements($4), $6); }
    ;

debugprint_statement
    : TK_DEBUGPRINT expression ENDL                     { $$ = CompileDebugPrint(context, $2); }
    ;

for_statement
    : for_to_loop
    | for_downto_loop
    | for_each_loop
    ;

for_to_loop
    : TK_FOR IDENTIFIER '=' expression TK_TO expression opt_step ENDL opt_statements TK_NEXT ENDL
        { $$ = CompileForLoop(context, $2, {$4, LoopDirection::Up, $6, $opt_step}, $opt_statements); }
    ;

for_downto_loop
    : TK_FOR IDENTIFIER '=' expression TK_DOWNTO expression opt_step ENDL opt_statements TK_NEXT ENDL
        { $$ = CompileForLoop(context, $2, {$4, LoopDirection::Down, $6, $opt_step}, $opt_statements); }
    ;

for_each_loop
    : TK_FOR TK_EACH IDENTIFIER TK_IN expression ENDL opt_statements TK_NEXT ENDL
        { $$ = CompileForEachLoop(context, $IDENTIFIER, $expression, $opt_statements); }
    ;

step_clause
    : TK_STEP expression                                { $$ = $2; }
    ;

opt_step
    : %empty                                            { $$ = nullptr; }
    | step_clause
    ;

while_statement
    : TK_WHILE expression ENDL opt_statements TK_WEND ENDL
        { $$ = CompileWhileStatement(context, $expression, $opt_statements); }
    ;

do_statement
    : TK_DO opt_until ENDL opt_statements TK_LOOP opt_until ENDL
        { $$ = CompileDoLoop(context, $2, $opt_statements, $6); }
    ;

until_clause
    : TK_UNTIL expression                               { $$ = $2; }
    ;

opt_until
    : %empty                                            { $$ = nullptr; }
    | until_clause
    ;

exit_statement
    : TK_EXIT ENDL                                      { $$ = CompileExitStatement(context); }
    ;

if_statement
    : TK_IF expression TK_THEN ENDL opt_statements opt_elseif_list opt_else end_if ENDL
        { $$ = CompileIfStatement(context, $expression, $opt_statements, $opt_elseif_list, $opt_else); }
    ;

end_if
    : TK_END TK_IF
    | TK_END
    ;

else_part
    : TK_ELSE ENDL opt_statements                       { $$ = $3; }
    ;

opt_else
    : %empty                                            { $$ = nullptr; }
    | else_part
    ;

elseif_part
    : TK_ELSEIF expression TK_THEN ENDL opt_statements  { $$ = MakeElseIfPart($2, $5); }
    ;

opt_elseif_list
    : %empty                                            { $$ = nullptr; }
    | elseif_list
    ;

elseif_list
    : elseif_part
    | elseif_list elseif_part                           { $$ = CombineIntoList($1, $2); }
    ;

select_statement
    : select_head opt_case_list opt_else end_select ENDL
        { $$ = CompileSelectStatement(context, $1, $2, $3); }
    ;

end_select
    : TK_END TK_SELECT
    | TK_END
    ;

opt_case_list
    : %empty                                            { $$ = nullptr; }
    | case_list
    ;

case_list
    : case_clause
    | case_list case_clause                             { $$ = AppendExpression($1, $2); }
    ;

case_clause
    : TK_CASE expression ENDL opt_statements            { $$ = CompileCaseClause(context, $2, $4); }
    ;

select_head
    : TK_SELECT TK_CASE expression ENDL                 { $$ = CompileSelectHead(context, $3); }
    ;

label_statement
    : IDENTIFIER ':' ENDL                               { $$ = CompileLabelStatement(context, $1); }
    ;

goto_statement
    : TK_GOTO IDENTIFIER ENDL                           { $$ = CompileGoToStatement(context, $2); }
    ;

return_statement
    : TK_RETURN expression ENDL                         { $$ = CompileReturnStatement(context, $2); }
    ;

redim_statement
    : TK_REDIM IDENTIFIER arguments ENDL                { $$ = CompileRedimStatement(context, $2, $3); }
    ;

call_statement
    : IDENTIFIER opt_expression_list ENDL
        { $$ = CompileIdentifier(context, $1, Elements($2), Usage::Statement); }
    | reference '.' IDENTIFIER opt_expression_list ENDL
        { $$ = CompileMemberAccess(context, $1, $3, Elements($4), Usage::Statement); }
    ;

statement
    : assignment_statement                              { $$ = FinishStatement(context, $1); STOP_IF_FAILED; }
    | debugprint_statement                              { $$ = FinishStatement(context, $1); STOP_IF_FAILED; }
    | do_statement                                      { STOP_IF_FAILED; }
    | for_statement                                     { STOP_IF_FAILED; }
    | while_statement                                   { STOP_IF_FAILED; }
    | exit_statement                                    { STOP_IF_FAILED; }
    | if_statement                                      { STOP_IF_FAILED; }
    | select_statement                                  { STOP_IF_FAILED; }
    | label_statement                                   { STOP_IF_FAILED; }
    | goto_statement                                    { STOP_IF_FAILED; }
    | call_statement                                    { $$ = FinishStatement(context, $1); STOP_IF_FAILED; }
    | redim_statement                                   { $$ = FinishStatement(context, $1); STOP_IF_FAILED; }
    | return_statement                                  { STOP_IF_FAILED; }
    ;

opt_statements
    : %empty                                            { $$ = nullptr; }
    | statement_list                                    { STOP_IF_FAILED; }
    ;

statement_list
    : statement                                         { STOP_IF_FAILED; }
    | statement_list statement                          { $$ = AppendExpression($1, $2); }
    ;
