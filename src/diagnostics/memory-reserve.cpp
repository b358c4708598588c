#include "memory-reserve.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tc {

namespace {

constexpr std::size_t RESERVE_BYTES = std::size_t{64} << 20;

std::atomic<void*> reserve{nullptr};

// Operator new calls this when it finds no memory. Throwing at once, rather than returning for
// another try, keeps the freed room for the unwinding instead of the work that ran out.
void releaseReserve() {
    if (void* block = reserve.exchange(nullptr)) std::free(block);
    throw std::bad_alloc();
}

} // namespace

void armMemoryReserve() {
    if (reserve.load() == nullptr) {
        void* block = std::malloc(RESERVE_BYTES);
        void* none = nullptr;
        if (block != nullptr && !reserve.compare_exchange_strong(none, block)) std::free(block);
    }
    std::set_new_handler(releaseReserve);
}

} // namespace tc
