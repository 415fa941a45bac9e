#pragma once
// TrueType text. (Filled in by the font back end.)
namespace plat {

class FileSystem;

class IFontSystem {
 public:
  virtual ~IFontSystem() = default;
};

IFontSystem* CreateFontSystem(FileSystem* files);

}  // namespace plat
