// While a ResourceListing is alive, each folder of the resources is listed
// once: Resources::Resolve looks a path's file up in that listing instead
// of reading the folder again. Whoever holds one knows that the folders do
// not change meanwhile (the built-in resources, through a run of the app or
// a check of every document); changing the root forgets the listings.
#pragma once

namespace Engine {

class ResourceListing {
public:
    ResourceListing();
    ~ResourceListing();
    ResourceListing(const ResourceListing&) = delete;
    ResourceListing& operator=(const ResourceListing&) = delete;
};

}  // namespace Engine
