#pragma once
// A small hierarchical profiler: one node per section name under its parent section, each with its call
// count and the duration of its last complete run. Nodes match by the identity of the name pointer.
#include <cstdint>
#include <vector>

class cProfileNode {
 public:
  explicit cProfileNode(const char* name, cProfileNode* parent = nullptr);
  ~cProfileNode();
  cProfileNode(const cProfileNode&) = delete;
  cProfileNode& operator=(const cProfileNode&) = delete;

  cProfileNode* AddChild(const char* name);
  cProfileNode* FindNode(const char* name);
  void Call();
  bool Return();

  const char* GetName() const { return m_Name; }
  cProfileNode* GetParent() const { return m_Parent; }
  int GetTotalCalls() const { return m_TotalCalls; }
  int GetRecursionDepth() const { return m_RecursionDepth; }
  double GetLastDuration() const { return m_LastDuration; }
  const std::vector<cProfileNode*>& GetChildren() const { return m_Children; }
  // Forgets every child and counter (a fresh tree for a new program run inside one process).
  void Clear();

 private:
  const char* m_Name;
  cProfileNode* m_Parent;
  int m_TotalCalls = 0;
  int m_RecursionDepth = 0;
  std::int64_t m_StartCount = 0;
  double m_LastDuration = 0.0;
  std::vector<cProfileNode*> m_Children;
};

void StartProfile(const char* name);
void StopProfile();
cProfileNode* FindProfileNode(const char* name);
cProfileNode* GetProfileRoot();
cProfileNode* GetCurrentProfileNode();
// Empties the tree and opens the root once, as at program start.
void ResetProfiler();

class cProfileSample {
 public:
  explicit cProfileSample(const char* name) { StartProfile(name); }
  ~cProfileSample() { StopProfile(); }
  cProfileSample(const cProfileSample&) = delete;
  cProfileSample& operator=(const cProfileSample&) = delete;
};

// Section names, shared so that every opening of a section uses the same pointer.
extern const char* const kProfileRootName;
extern const char* const kProfileMainLoop;
extern const char* const kProfileGsUpdate;
extern const char* const kProfileGsRender;
extern const char* const kProfileLevelUpdate;
extern const char* const kProfileLevelRender;
