// The list classes: the CList template and its pointer form.
#pragma once

#include "platform/framework/Exception.h"
#include <utility>

// A doubly linked list; a POSITION is a node pointer, valid until that node is removed.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
    // The base class lets a node pointer serve as an opaque POSITION. The insert functions fill
    // nodes by braces, so the order next, previous, data must stay.
    struct CNode : __POSITION {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // The block size is ignored; each node has its own allocation.
    explicit CList(int /*nBlockSize*/ = 10) {}
    ~CList() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // The list must not be empty: the end pointers are dereferenced unchecked here, in GetTail and
    // in the two remove functions.
    TYPE& GetHead() { return m_pNodeHead->data; }
    const TYPE& GetHead() const { return m_pNodeHead->data; }
    TYPE& GetTail() { return m_pNodeTail->data; }
    const TYPE& GetTail() const { return m_pNodeTail->data; }

    TYPE RemoveHead() {
        CNode* pNode = m_pNodeHead;
        // Copied out first, because Unlink deletes the node that holds it.
        TYPE value = pNode->data;
        Unlink(pNode);
        return value;
    }
    TYPE RemoveTail() {
        CNode* pNode = m_pNodeTail;
        TYPE value = pNode->data;
        Unlink(pNode);
        return value;
    }

    // On an empty list the position is null, which InsertBefore takes as the head, so a first
    // element needs no special case.
    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(GetHeadPosition(), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(GetTailPosition(), newElement); }
    void RemoveAll() {
        while (m_pNodeHead) Unlink(m_pNodeHead);
    }

    POSITION GetHeadPosition() const { return m_pNodeHead; }
    POSITION GetTailPosition() const { return m_pNodeTail; }
    // Returns the current element and moves rPosition on, to null after the tail; it must not be
    // null on entry. To remove the element during a walk, keep a copy of the position from before
    // the call.
    TYPE& GetNext(POSITION& rPosition) {
        CNode* pNode = Node(rPosition);
        rPosition = pNode->pNext;
        return pNode->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const {
        const CNode* pNode = Node(rPosition);
        rPosition = pNode->pNext;
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition) {
        CNode* pNode = Node(rPosition);
        rPosition = pNode->pPrev;
        return pNode->data;
    }
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
    void RemoveAt(POSITION position) { Unlink(Node(position)); }

    POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
        CNode* pOld = Node(position);
        // Before nothing: at the head.
        CNode* pNew = pOld ? new CNode{{}, pOld, pOld->pPrev, newElement}
                           : new CNode{{}, m_pNodeHead, nullptr, newElement};
        // Inserting X before B in A, B gives X the neighbours A and B; Link then makes both point
        // at X.
        Link(pNew);
        return pNew;
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
        CNode* pOld = Node(position);
        // After nothing: at the tail.
        CNode* pNew = pOld ? new CNode{{}, pOld->pNext, pOld, newElement}
                           : new CNode{{}, nullptr, m_pNodeTail, newElement};
        Link(pNew);
        return pNew;
    }

    // The search begins after startAfter, so passing the last hit back in finds the next
    // duplicate.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const {
        CNode* pNode = startAfter ? Node(startAfter)->pNext : m_pNodeHead;
        for (; pNode; pNode = pNode->pNext)
            if (pNode->data == searchValue) return pNode;
        return nullptr;
    }
    POSITION FindIndex(int nIndex) const {
        // With three elements, 0 to 2 are valid, and index 2 takes two steps from the head.
        if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
        CNode* pNode = m_pNodeHead;
        while (nIndex--) pNode = pNode->pNext;
        return pNode;
    }

private:
    // An unchecked cast: the position must come from a list of the same type. Null stays null,
    // which the insert functions rely on.
    static CNode* Node(POSITION pos) { return static_cast<CNode*>(pos); }
    // The new node must already carry its neighbours. A null neighbour marks an end of the list,
    // so the first node becomes both head and tail.
    void Link(CNode* pNew) {
        if (pNew->pPrev)
            pNew->pPrev->pNext = pNew;
        else
            m_pNodeHead = pNew;
        if (pNew->pNext)
            pNew->pNext->pPrev = pNew;
        else
            m_pNodeTail = pNew;
        ++m_nCount;
    }
    void Unlink(CNode* pNode) {
        if (pNode->pPrev)
            pNode->pPrev->pNext = pNode->pNext;
        else
            m_pNodeHead = pNode->pNext;
        if (pNode->pNext)
            pNode->pNext->pPrev = pNode->pPrev;
        else
            m_pNodeTail = pNode->pPrev;
        --m_nCount;
        delete pNode;
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
};

// Removing an entry frees the node, not what the pointer refers to.
class CPtrList : public CList<void*, void*> {
public:
    using CList<void*, void*>::CList;
};
