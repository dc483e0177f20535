#pragma once

/// The process's own memory.
namespace platform::memory {

/// Gives every block from 128 KiB up a mapping of its own, which goes back to the system as soon as it is freed. The
/// allocator would otherwise raise that threshold to the largest block freed so far, and then take pictures and
/// other large blocks from its heap, where what they leave when freed stays between live blocks.
void MapLargeBlocks();

/// Has every thread take its blocks from the one heap. The allocator would otherwise give each new thread a heap of its
/// own, up to eight for each core: the decoders', the audio's and the clock's threads each kept one resident, mostly
/// free, for the few blocks that they hold, where the blocks that a thread takes and frees often stay in its own cache.
/// Call it before the first thread starts: a thread that already has a heap keeps it.
void ShareOneHeap();

/// Hands the memory that the allocator holds free back to the system, once the process has grown by a megabyte since
/// it last did. The allocator keeps what is freed between live blocks resident, as pictures and buffers freed after
/// loading mostly are, and what a frame frees after it took it from those free blocks again. Cheap enough for every
/// frame: it looks only every so many calls. UI thread only.
void TrimFreed();

}  // namespace platform::memory
