import QtQuick

// Google's "G" as our own four-colour monogram, drawn at any size; nothing is fetched.
Canvas {
    id: mark

    implicitWidth: 24
    implicitHeight: 24
    Accessible.ignored: true

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        const size = Math.min(width, height)
        const centre = size / 2
        const stroke = size * 0.2
        const radius = (size - stroke) / 2
        ctx.reset()
        ctx.lineWidth = stroke
        // Clockwise from the bar: blue, green, yellow, red.
        const arcs = [["#4285F4", -0.12, 0.25], ["#34A853", 0.25, 0.62], ["#FBBC05", 0.62, 0.85], ["#EA4335", 0.85, 1.38]]
        for (const [colour, from, to] of arcs) {
            ctx.strokeStyle = colour
            ctx.beginPath()
            ctx.arc(centre, centre, radius, from * Math.PI, to * Math.PI, false)
            ctx.stroke()
        }
        ctx.fillStyle = "#4285F4"
        ctx.fillRect(centre, centre - stroke / 2, radius + stroke / 2, stroke)
    }
}
