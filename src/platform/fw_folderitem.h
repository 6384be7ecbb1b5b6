#pragma once
// The framework's files and folders, all in one include: FolderItem and its lookups
// (fw_paths.h), whole-file reads (fw_filereads.h), safe writes and appends
// (fw_safewrites.h) and the folders of a class (fw_classfolder.h).
#include "fw_classfolder.h"
#include "fw_filereads.h"
#include "fw_paths.h"
#include "fw_safewrites.h"
