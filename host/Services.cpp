#include "host/Services.h"

#include "platform/WindowsApi.h"

namespace {

ServiceResolver serviceResolver = nullptr;

}  // namespace

void SetServiceResolver(ServiceResolver resolver) {
    serviceResolver = resolver;
}

void* ResolveService(const char* name) {
    return serviceResolver ? serviceResolver(name) : nullptr;
}

uint32_t GetTicks() {
    constexpr uint32_t kMillisecondsPerTick = 16;
    return GetTickCount() / kMillisecondsPerTick;
}
