// Memory held back for the moment it runs out. Destructors still run after an allocation fails,
// and some allocate as they go (the JSON library frees a tree through a stack it allocates, from a
// destructor that may not throw), so with no room left the failure would end the program instead
// of reaching the edge that reports it. With the reserve armed, the first allocation that fails
// frees the reserve and throws std::bad_alloc, and the work unwinds into the room it leaves.
#pragma once

namespace tc {

// Sets aside the reserve (64 MiB of address space, never touched, so it costs no memory in use)
// and installs the allocation failure handler that releases it. Call once at start and again after
// each std::bad_alloc caught at an edge, for the next failure. Safe from any thread; when the
// reserve itself cannot be set aside, failures throw as they would without it.
void armMemoryReserve();

} // namespace tc
