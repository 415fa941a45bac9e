#pragma once
// The class-wide registry of live instances: a class T that derives from cAutoList<T> has one list of all
// its instances in construction order. Constructing links an instance in, destroying unlinks it. Cursor
// walks (First/Next) stay valid when the instance under the cursor is destroyed. Each instance keeps its
// own node of the list, so unlinking it costs the same however long the list is.
#include <iterator>
#include <list>

template <typename T>
class cAutoList {
 public:
  using List = std::list<cAutoList<T>*>;

  cAutoList() : m_Node(s_List.insert(s_List.end(), this)) {}
  cAutoList(const cAutoList&) : cAutoList() {}
  cAutoList& operator=(const cAutoList&) { return *this; }  // each keeps its own node

  virtual ~cAutoList() {
    if (s_Active && !s_BeforeFirst && s_Cursor == m_Node) {
      // Leave the cursor just before the following instance so the next Next() returns it.
      if (s_Cursor == s_List.begin()) {
        s_List.erase(s_Cursor);
        s_BeforeFirst = true;
      } else {
        auto previous = std::prev(s_Cursor);
        s_List.erase(s_Cursor);
        s_Cursor = previous;
      }
      return;
    }
    s_List.erase(m_Node);
  }

  static T* First() {
    if (s_List.empty()) return nullptr;
    s_Cursor = s_List.begin();
    s_BeforeFirst = false;
    s_Active = true;
    return Get(*s_Cursor);
  }

  static T* Next() {
    if (!s_Active || s_List.empty()) return nullptr;
    if (s_BeforeFirst) {
      s_Cursor = s_List.begin();
      s_BeforeFirst = false;
    } else {
      ++s_Cursor;
    }
    if (s_Cursor == s_List.end()) {
      s_Active = false;
      return nullptr;
    }
    return Get(*s_Cursor);
  }

  static void DeleteAll() {
    s_Active = false;
    while (!s_List.empty()) delete Get(s_List.front());
  }

  // Plain walks over the list; they must not create or destroy instances of T.
  static typename List::iterator Begin() { return s_List.begin(); }
  static typename List::iterator End() { return s_List.end(); }
  static T* Get(cAutoList<T>* entry) { return static_cast<T*>(entry); }
  static bool IsWalking() { return s_Active; }
  static std::size_t Count() { return s_List.size(); }

  // Every live instance, in construction order, for plain walks: for (T* t : cAutoList<T>::All()).
  class Range {
   public:
    class Iterator {
     public:
      explicit Iterator(typename List::iterator it) : m_It(it) {}
      T* operator*() const { return Get(*m_It); }
      Iterator& operator++() {
        ++m_It;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return m_It != other.m_It; }

     private:
      typename List::iterator m_It;
    };
    Iterator begin() const { return Iterator(s_List.begin()); }
    Iterator end() const { return Iterator(s_List.end()); }
  };
  static Range All() { return Range(); }

 private:
  typename List::iterator m_Node;  // this instance's place in s_List

  static inline List s_List;
  static inline typename List::iterator s_Cursor;
  static inline bool s_Active = false;
  static inline bool s_BeforeFirst = false;
};
