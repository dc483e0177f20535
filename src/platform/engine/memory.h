#pragma once

/// The process's own memory.
namespace platform::memory {

/// Gives every block from 128 KiB up a mapping of its own, which goes back to the system as soon as it is freed. The
/// allocator would otherwise raise that threshold to the largest block freed so far, and then take pictures and
/// other large blocks from its heap, where what they leave when freed stays between live blocks.
void MapLargeBlocks();

/// Hands the memory that the allocator holds free back to the system, once the process has grown by a megabyte since
/// it last did. The allocator keeps what is freed between live blocks resident, as pictures and buffers freed after
/// loading mostly are, and what a frame frees after it took it from those free blocks again. Cheap enough for every
/// frame: it looks only every so many calls. UI thread only.
void TrimFreed();

}  // namespace platform::memory
