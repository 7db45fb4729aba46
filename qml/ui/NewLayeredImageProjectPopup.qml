import "."

// The size and background of a new layered image: the image dialog under its own title.
NewImageProjectPopup {
    objectName: "newLayeredImageProjectPopup"
    title: qsTr("New Layered Image Project")
}
