/*
 * Times nested sections as a tree under a static root. StartProfile moves the current node down to
 * the named section and StopProfile moves it back to the parent, so starts and stops must pair up.
 * Reopening the section that is already current only deepens its recursion count, and its duration
 * covers the outermost run.
 */
#include "core/base/profiler.h"

#include "core/base/timer.h"

const char* const kProfileRootName = "__ROOT";
const char* const kProfileMainLoop = "MAIN LOOP";
const char* const kProfileGsUpdate = "GS UPDATE";
const char* const kProfileGsRender = "GS RENDER";
const char* const kProfileLevelUpdate = "LEVEL UPDATE";
const char* const kProfileLevelRender = "LEVEL RENDER";

namespace {
cProfileNode g_ProfileRoot(kProfileRootName);
cProfileNode* g_CurrentProfileNode = &g_ProfileRoot;
}  // namespace

cProfileNode::cProfileNode(const char* name, cProfileNode* parent) : m_Name(name), m_Parent(parent) {}

cProfileNode::~cProfileNode() { Clear(); }

// Nodes own their children, so every pointer to a node below this one becomes invalid.
void cProfileNode::Clear() {
  for (cProfileNode* child : m_Children) delete child;
  m_Children.clear();
  m_TotalCalls = 0;
  m_RecursionDepth = 0;
  m_StartCount = 0;
  m_LastDuration = 0.0;
}

cProfileNode* cProfileNode::AddChild(const char* name) {
  cProfileNode* child = new cProfileNode(name, this);
  m_Children.push_back(child);
  return child;
}

// All direct children are tried before any deeper node; null means no match. The node itself is
// not compared.
cProfileNode* cProfileNode::FindNode(const char* name) {
  for (cProfileNode* child : m_Children) {
    if (child->m_Name == name) return child;
  }
  for (cProfileNode* child : m_Children) {
    if (cProfileNode* found = child->FindNode(name)) return found;
  }
  return nullptr;
}

void cProfileNode::Call() {
  ++m_TotalCalls;
  // Only the outermost call reads the clock, so nested calls keep the original start.
  if (m_RecursionDepth == 0) GetPerfCounter(m_StartCount);
  ++m_RecursionDepth;
}

// Returns true once the outermost call has ended. After two Calls, the first Return gives false
// and the second records the duration and gives true.
bool cProfileNode::Return() {
  --m_RecursionDepth;
  if (m_RecursionDepth == 0 && m_TotalCalls != 0) {
    std::int64_t now;
    GetPerfCounter(now);
    m_LastDuration = static_cast<double>(now - m_StartCount) / static_cast<double>(GetPerfFrequency());
  }
  return m_RecursionDepth == 0;
}

void StartProfile(const char* name) {
  if (name != g_CurrentProfileNode->GetName()) {
    cProfileNode* node = g_CurrentProfileNode->FindNode(name);
    if (!node) node = g_CurrentProfileNode->AddChild(name);
    g_CurrentProfileNode = node;
  }
  g_CurrentProfileNode->Call();
}

void StopProfile() {
  // The root is opened once at start and never closed.
  if (g_CurrentProfileNode == &g_ProfileRoot) return;
  // The current node stays put while recursion is still open.
  if (g_CurrentProfileNode->Return()) g_CurrentProfileNode = g_CurrentProfileNode->GetParent();
}

cProfileNode* FindProfileNode(const char* name) { return g_ProfileRoot.FindNode(name); }
cProfileNode* GetProfileRoot() { return &g_ProfileRoot; }
cProfileNode* GetCurrentProfileNode() { return g_CurrentProfileNode; }

// The current node must be set back to the root because Clear has deleted the node it may have
// pointed to.
void ResetProfiler() {
  g_ProfileRoot.Clear();
  g_CurrentProfileNode = &g_ProfileRoot;
  g_ProfileRoot.Call();
}
