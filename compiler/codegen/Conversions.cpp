#include "compiler/codegen/Conversions.h"

#include <optional>

#include "compiler/codegen/ClassReferences.h"
#include "compiler/model/NameMangler.h"
#include "compiler/model/ObjectLayout.h"

namespace {

struct VariantIntrinsics {
    IntrinsicId box;
    IntrinsicId unbox;
};

std::optional<VariantIntrinsics> VariantIntrinsicsFor(TypeKind kind) {
    switch (kind) {
        case TypeKind::Boolean: return {{IntrinsicId::VariantFromBoolean, IntrinsicId::BooleanValue}};
        case TypeKind::Integer: return {{IntrinsicId::VariantFromInteger, IntrinsicId::IntegerValue}};
        case TypeKind::Single:
        case TypeKind::Double: return {{IntrinsicId::VariantFromDouble, IntrinsicId::DoubleValue}};
        case TypeKind::String: return {{IntrinsicId::VariantFromString, IntrinsicId::StringValue}};
        case TypeKind::Color: return {{IntrinsicId::VariantFromColor, IntrinsicId::ColorValue}};
        case TypeKind::Object: return {{IntrinsicId::VariantFromObject, IntrinsicId::ObjectValue}};
        default: return std::nullopt;
    }
}

// Each conversion gives nothing when it does not apply.
class Converter {
public:
    Converter(CompileContext& compileContext, CodeBlockNode& code) : context(compileContext), block(code) {}

    std::optional<Operand> Convert(const Operand& value, const TypeDescriptor& target) {
        const TypeDescriptor source = value.Type();
        if (source.kind == TypeKind::None) return std::nullopt;
        if (source == target || (source.kind == TypeKind::Array && target.IsAnyArray())) return value;
        if (IsNumber(source.kind) && IsNumber(target.kind)) return ConvertNumber(value, target.kind);
        if (IsVariantType(source)) return Unbox(value, target);
        if (IsVariantType(target)) return Box(value, target);
        if (source.kind == TypeKind::Object && target.kind == TypeKind::Object) return ConvertObject(value, target);
        return std::nullopt;
    }

private:
    Operand ConvertNumber(const Operand& value, TypeKind target) {
        if (value.Kind() == target) return value;
        if (value.Kind() == TypeKind::Integer)
            return ConvertNumber(Apply(Opcode::ItoD, value, TypeKind::Double), target);
        return Apply(target == TypeKind::Integer ? Opcode::DtoI : Opcode::Store, value, target);
    }

    Operand Apply(Opcode opcode, const Operand& value, TypeKind target) {
        const Operand converted = context.NewTemporary(target);
        block.Emit(opcode, value, {}, converted);
        return converted;
    }

    std::optional<Operand> Unbox(const Operand& variant, const TypeDescriptor& target) {
        const auto intrinsics = VariantIntrinsicsFor(target.kind);
        if (!intrinsics || !target.className.IsEmpty()) return std::nullopt;

        const Operand content = context.NewTemporary(IsFloatingPoint(target.kind) ? TypeKind::Double : target.kind);
        block.CallIntrinsic(intrinsics->unbox, {variant}, content);
        if (target.kind == TypeKind::Object) block.Lock(content);
        block.Own(content);
        return target.kind == TypeKind::Single ? ConvertNumber(content, target.kind) : content;
    }

    std::optional<Operand> Box(const Operand& value, const TypeDescriptor& target) {
        const auto intrinsics = VariantIntrinsicsFor(value.Kind());
        if (!intrinsics) return std::nullopt;

        const Operand content = value.Kind() == TypeKind::Single ? ConvertNumber(value, TypeKind::Double) : value;
        const Operand variant = context.NewTemporary(target);
        block.CallIntrinsic(intrinsics->box, {content}, variant);
        block.Hold(variant);
        return variant;
    }

    std::optional<Operand> ConvertObject(const Operand& object, const TypeDescriptor& target) {
        if (target.className.IsEmpty()) return object;
        if (object.Type().classIsUnknown) return EmitTypecast(context, object, target.className, block);

        const ClassDecl* source = context.ClassOf(object.Type());
        if (!source) return std::nullopt;
        if (source->DescendsFrom(target.className)) return object;
        if (!source->Implements(target.className)) return std::nullopt;
        if (context.Declarations().hasLooseOverrides) return EmitTypecast(context, object, target.className, block);
        return InterfaceViewOf(object, *source, target);
    }

    // The view of nil is nil.
    Operand InterfaceViewOf(const Operand& object, const ClassDecl& source, const TypeDescriptor& target) {
        const int32_t offset = kObjectHeaderSize + source.FindProperty(ViewFieldName(target.className))->offset;
        const Operand view = context.NewTemporary(target);
        const Operand done = context.NewLabel();
        block.Store(object, view);
        block.Emit(Opcode::IfEQi, view, ConstZero, done);
        block.Emit(Opcode::AddI, view, Operand::Integer(offset), view);
        block.Label(done);
        block.Hold(view);
        return view;
    }

    CompileContext& context;
    CodeBlockNode& block;
};

}  // namespace

Operand ConvertExpression(CompileContext& context, const Node& expression, const TypeDescriptor& target,
                          CodeBlockNode& block) {
    const TypeDescriptor source = TypeOf(expression);
    const Operand value = EmitValue(context, expression, block);
    if (source.referentKind == TypeKind::Array) {
        context.SemanticError(ErrArrayByReference);
        return value;
    }
    const std::optional<Operand> converted = Converter(context, block).Convert(value, target);
    if (!converted) context.SemanticError(ErrTypeMismatch);
    return converted.value_or(value);
}

Operand EmitValue(CompileContext& context, const Node& expression, CodeBlockNode& block) {
    const Operand operand = block.Append(expression);
    if (operand.Kind() != TypeKind::Reference) return operand;

    const Operand value = context.NewTemporary(operand.Type().ValueType());
    block.Peek(operand, 0, value);
    block.Hold(value);
    return value;
}

void EmitJumpIf(CompileContext& context, const Node& condition, bool outcome, const Operand& label,
                CodeBlockNode& block) {
    const Operand truth = ConvertExpression(context, condition, TypeKind::Boolean, block);
    block.ReleaseHeld();
    block.Emit(Opcode::IfEQi, truth, Operand::Boolean(outcome), label);
}

Node CompileTypecast(CompileContext& context, const ClassDecl& target, const NodeList& arguments) {
    if (arguments.empty()) {
        context.SemanticError(ErrTooFewArguments);
        return nullptr;
    }
    if (arguments.size() > 1) context.SemanticError(ErrTooManyArguments);

    const Block block = context.NewBlock();
    const Operand object = ConvertExpression(context, SingleValue(arguments), TypeKind::Object, *block);
    block->result = EmitTypecast(context, object, target.name, *block);
    return block;
}
