// Views of list and tree blocks for the walks of the object operations: where a block's
// elements or arcs lie, how many it holds and what follows it. A view points into a page
// frame and is valid only until the next object-memory operation.
#pragma once

#include <algorithm>
#include <cstring>

#include "runtime/object.h"
#include "runtime/sspace.h"

namespace krolt {

// Read and write access in expression form: the address of the descriptor at s.
inline MPD Read(A s) {
  MPD address;
  POINTR(s, address);
  return address;
}
inline MPD Write(A s) {
  MPD address;
  POINTS(s, address);
  return address;
}

struct ListBlockView {
  A* elt;     // ELT[1] of the block
  int elnum;  // elements held
  A next;     // following block, or NULL
};

// A list block (head or fragment) at address. Counts are bounded by the block's room, so a
// damaged count never reaches past the block.
inline ListBlockView ViewListBlock(std::uint8_t* address) {
  if (address[0] == LISTMAIN) {
    auto* head = reinterpret_cast<ListHead*>(address);
    return {head->ELT, std::min<int>(head->ELNUM, kHeadElements), head->NEXT};
  }
  auto* fragment = reinterpret_cast<ListFragment*>(address);
  return {fragment->ELT, std::min<int>(fragment->ELNUM, kFragmentElements), fragment->NEXT};
}

struct TreeBlockView {
  Arc* arcs;   // ARCS[1] of the block
  int arcnum;  // arcs held
  A next;      // following block, or NULL
};

// A tree block (head or fragment) at address.
inline TreeBlockView ViewTreeBlock(std::uint8_t* address) {
  if (address[0] == TREEMAIN) {
    auto* head = reinterpret_cast<TreeHead*>(address);
    return {head->ARCS, std::min<int>(head->ARCNUM, kHeadArcs), head->NEXT};
  }
  auto* fragment = reinterpret_cast<TreeFragment*>(address);
  return {fragment->ARCS, std::min<int>(fragment->ARCNUM, kFragmentArcs), fragment->NEXT};
}

// Room of a tree block for arcs.
inline int TreeBlockCapacity(const std::uint8_t* address) {
  return address[0] == TREEMAIN ? kHeadArcs : kFragmentArcs;
}

// The elements of one list block copied out of its frame, so that further object-memory
// operations may run while they are used.
struct ListBlockCopy {
  A elt[kFragmentElements];
  int elnum;
  A next;
};

inline ListBlockCopy CopyListBlock(A block) {
  ListBlockView view = ViewListBlock(Read(block).SA);
  ListBlockCopy copy;
  copy.elnum = view.elnum;
  copy.next = view.next;
  std::memcpy(copy.elt, view.elt, sizeof(A) * view.elnum);
  return copy;
}

// The arcs of one tree block copied out of its frame.
struct TreeBlockCopy {
  Arc arcs[kFragmentArcs];
  int arcnum;
  A next;
};

inline TreeBlockCopy CopyTreeBlock(A block) {
  TreeBlockView view = ViewTreeBlock(Read(block).SA);
  TreeBlockCopy copy;
  copy.arcnum = view.arcnum;
  copy.next = view.next;
  std::memcpy(copy.arcs, view.arcs, sizeof(Arc) * view.arcnum);
  return copy;
}

// Where an arc lies: its block and its position there (from 0).
struct ArcPlace {
  A block;  // NULL when the tree has no arc with the selector
  int index;
  A value;
};

// Searches the arcs of a tree, head first, then each fragment in order.
inline ArcPlace FindArc(A tree, A selector) {
  SReadWalk walk;
  for (A block = tree; block != A_NULL;) {
    TreeBlockView view = ViewTreeBlock(walk.Read(block));
    for (int i = 0; i < view.arcnum; ++i) {
      if (view.arcs[i].SELECTOR == selector) return {block, i, view.arcs[i].VALUE};
    }
    block = view.next;
  }
  return {A_NULL, 0, A_NULL};
}

}  // namespace krolt
