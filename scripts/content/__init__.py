"""The writers of the generated content under resources/: one module a family of files, each with a
write(root) that writes its files under the root folder (default: the tree's resources/) and returns their
paths relative to it. scripts/make-content runs them all (content.make); helpers holds what they share."""
